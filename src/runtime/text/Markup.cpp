/*
 * Turns a string of tags and entities into runs of text, each with a format and a link.
 * parseMarkup reads the string from front to back and keeps a stack of open tags, whose top holds
 * the style in force. Text between tags is unescaped and written in that style. An opening tag
 * pushes a changed copy of the style, and a closing tag goes back to the one before it.
 */
#include "runtime/text/Markup.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <optional>

#include "runtime/core/Text.h"

namespace kz {
namespace {

constexpr auto nowhere = std::string_view::npos;

// Reads up to the first character that is no digit, so "12px" gives 12. Empty input, a sign or a
// number past 32 bits gives nothing.
std::optional<std::uint32_t> wholeNumber(std::string_view digits, int base) {
    std::uint32_t number = 0;
    if (std::from_chars(digits.begin(), digits.end(), number, base).ec != std::errc{}) return std::nullopt;
    return number;
}

std::optional<char32_t> entityNamed(std::string_view name) {
    constexpr std::pair<std::string_view, char32_t> entities[] = {
        {"amp", '&'}, {"lt", '<'}, {"gt", '>'}, {"quot", '"'}, {"apos", '\''}, {"nbsp", U'\u00A0'},
    };
    for (const auto& [known, character] : entities) {
        if (name == known) return character;
    }
    if (name.starts_with("#x")) return wholeNumber(name.substr(2), 16);
    if (name.starts_with('#')) return wholeNumber(name.substr(1), 10);
    return std::nullopt;
}

std::string unescaped(std::string_view text) {
    constexpr std::size_t longestEntity = 10;
    std::string result;
    while (!text.empty()) {
        // Only a semicolon within the first ten bytes counts, so a stray "&" does not pair with a
        // distant one. In "&lt;b" it is at 3, and four bytes are consumed.
        const auto end = text.front() == '&' ? text.substr(0, longestEntity).find(';') : nowhere;
        const auto character = end == nowhere ? std::nullopt : entityNamed(text.substr(1, end - 1));
        result += character ? Text::encode({&*character, 1}) : std::string(1, text.front());
        text.remove_prefix(character ? end + 1 : 1);
    }
    return result;
}

std::string asciiLower(std::string_view text) {
    std::string result(text);
    for (char& letter : result) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return result;
}

std::optional<std::string> attribute(std::string_view tag, const std::string& name) {
    // The lower-case copy has the same offsets as the tag, so the value is cut from the original
    // and keeps its case. In font size="12" the match is at 4 and the value starts at 4 + 4 + 2 =
    // 10.
    const auto start = asciiLower(tag).find(" " + name + "=");
    if (start == nowhere) return std::nullopt;
    const std::string_view value = tag.substr(start + name.size() + 2);
    const bool quoted = value.starts_with('"') || value.starts_with('\'');
    return unescaped(quoted ? value.substr(1, value.find(value.front(), 1) - 1) : value.substr(0, value.find(' ')));
}

void applyTag(const std::string& name, std::string_view tag, TextRun& style) {
    TextFormat& format = style.format;
    format.bold |= name == "b";
    format.italic |= name == "i";
    format.underline |= name == "u";
    if (name == "a") style.link = attribute(tag, "href").value_or("");
    if (name != "font") return;
    format.font = attribute(tag, "face").value_or(format.font);
    if (const auto color = attribute(tag, "color"); color && color->starts_with('#')) {
        format.color = wholeNumber(color->substr(1), 16).value_or(format.color);
    }
    if (const auto size = wholeNumber(attribute(tag, "size").value_or(""), 10))
        format.size = std::clamp(*size, 1U, 500U);
}

}  // namespace

std::vector<TextRun> parseMarkup(std::string_view markup, const TextFormat& base) {
    struct OpenTag {
        std::string name;
        TextRun style;
    };
    std::vector<OpenTag> open{{"", {.format = base}}};
    std::vector<TextRun> runs;
    const auto write = [&](std::string text) {
        runs.push_back({std::move(text), open.back().style.format, open.back().style.link});
    };

    while (!markup.empty()) {
        const auto end = markup.find_first_of("<>", 1);
        const bool isTag = markup.front() == '<' && end != nowhere && markup[end] == '>' &&
                           (markup[1] == '/' || std::isalpha(static_cast<unsigned char>(markup[1])));
        if (!isTag) {
            const std::string_view text = markup.substr(0, markup.find('<', 1));
            write(unescaped(text));
            markup.remove_prefix(text.size());
            continue;
        }
        const bool closes = markup[1] == '/';
        const std::string_view tag = markup.substr(closes ? 2 : 1, end - (closes ? 2 : 1));
        const std::string name = asciiLower(tag.substr(0, tag.find_first_of(" /")));
        markup.remove_prefix(end + 1);

        // Written before the tag is popped, so the break has the paragraph's style. A p that
        // closes at the very end adds no empty line.
        if (name == "br" || (name == "p" && closes && !markup.empty())) write("\n");
        if (closes) {
            // The root entry is left out of the search, so the stack never becomes empty. Tags
            // opened inside the closed one end with it: if i is opened within b, closing b ends
            // both.
            const auto last = std::ranges::find(open.rbegin(), open.rend() - 1, name, &OpenTag::name);
            if (last != open.rend() - 1) open.erase(last.base() - 1, open.end());
        } else if (name != "br") {
            open.push_back({name, open.back().style});
            applyTag(name, tag, open.back().style);
        }
    }
    if (runs.empty()) write("");
    return runs;
}

}  // namespace kz
