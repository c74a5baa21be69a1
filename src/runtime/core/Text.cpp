#include "runtime/core/Text.h"

#include <utf8proc.h>

#include <algorithm>
#include <array>
#include <charconv>

namespace kz::Text {
namespace {

std::string mapped(std::string_view text, utf8proc_int32_t (*map)(utf8proc_int32_t)) {
    std::u32string characters = decode(text);
    for (char32_t& character : characters) character = map(static_cast<utf8proc_int32_t>(character));
    return encode(characters);
}

}  // namespace

std::u32string decode(std::string_view text) {
    std::u32string characters;
    while (!text.empty()) {
        utf8proc_int32_t character = 0;
        const auto used =
            utf8proc_iterate(reinterpret_cast<const utf8proc_uint8_t*>(text.data()), std::ssize(text), &character);
        characters += used > 0 ? static_cast<char32_t>(character) : U'\uFFFD';
        text.remove_prefix(used > 0 ? used : 1);
    }
    return characters;
}

std::string encode(std::u32string_view characters) {
    std::string text;
    for (const char32_t character : characters) {
        std::array<utf8proc_uint8_t, 4> bytes{};
        const auto count = utf8proc_encode_char(static_cast<utf8proc_int32_t>(character), bytes.data());
        text.append(bytes.begin(), bytes.begin() + count);
    }
    return text;
}

int length(std::string_view text) {
    return static_cast<int>(decode(text).size());
}

std::string slice(std::string_view text, int start, int count) {
    const std::u32string characters = decode(text);
    return encode(characters.substr(std::clamp(start, 0, static_cast<int>(characters.size())), std::max(count, 0)));
}

std::string upper(std::string_view text) {
    return mapped(text, utf8proc_toupper);
}

std::string lower(std::string_view text) {
    return mapped(text, utf8proc_tolower);
}

std::string capitalized(std::string_view text) {
    return upper(slice(text, 0, 1)) + lower(slice(text, 1));
}

std::string withoutAccents(std::string_view text) {
    std::u32string plain;
    for (const char32_t character : decode(text)) {
        std::array<utf8proc_int32_t, 8> pieces{};
        const auto options = static_cast<utf8proc_option_t>(UTF8PROC_DECOMPOSE | UTF8PROC_STRIPMARK);
        const auto count = utf8proc_decompose_char(static_cast<utf8proc_int32_t>(character), pieces.data(),
                                                   pieces.size(), options, nullptr);
        plain.append(pieces.begin(), pieces.begin() + std::clamp<std::ptrdiff_t>(count, 0, pieces.size()));
    }
    return encode(plain);
}

std::string trimmed(std::string_view text) {
    constexpr std::string_view blanks = " \t\n\r\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos) return {};
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}

bool contains(std::string_view text, std::string_view part) {
    return text.find(part) != std::string_view::npos;
}

std::string replaceAll(std::string_view text, std::string_view part, std::string_view replacement) {
    return join(split(text, part), replacement);
}

std::string replaceFirst(std::string_view text, std::string_view part, std::string_view replacement) {
    std::string result(text);
    if (const auto place = result.find(part); place != std::string::npos)
        result.replace(place, part.size(), replacement);
    return result;
}

std::vector<std::string> split(std::string_view text, std::string_view separator) {
    std::vector<std::string> pieces;
    for (auto end = text.find(separator); !separator.empty() && end != std::string_view::npos;
         end = text.find(separator)) {
        pieces.emplace_back(text.substr(0, end));
        text.remove_prefix(end + separator.size());
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string join(const std::vector<std::string>& pieces, std::string_view separator) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (&piece != pieces.data()) text += separator;
        text += piece;
    }
    return text;
}

std::string escapeMarkup(std::string_view text) {
    std::string escaped;
    for (const char character : text) {
        switch (character) {
            case '&': escaped += "&amp;"; break;
            case '<': escaped += "&lt;"; break;
            case '>': escaped += "&gt;"; break;
            case '"': escaped += "&quot;"; break;
            case '\'': escaped += "&#39;"; break;
            default: escaped += character;
        }
    }
    return escaped;
}

std::string fromNumber(double number) {
    std::array<char, 330> digits{};
    return {digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
}

}  // namespace kz::Text
