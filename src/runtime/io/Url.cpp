/*
 * Percent-escapes text byte by byte and turns it back. Forms build on that: encodeForm() escapes
 * names and values before joining them, so decodeForm() can split on '&' and '=' first and decode
 * the parts afterwards.
 */
#include "runtime/io/Url.h"

#include <charconv>

#include "runtime/core/Text.h"
#include "runtime/io/Hashes.h"

namespace kz::Url {

std::string encode(std::string_view text, std::string_view kept) {
    constexpr std::string_view plain = "abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789-._~";
    std::string encoded;
    for (const char byte : text) {
        if (plain.find(byte) != std::string_view::npos || kept.find(byte) != std::string_view::npos) {
            encoded += byte;
        } else {
            encoded += '%' + Text::upper(Hashes::hex({&byte, 1}));
        }
    }
    return encoded;
}

std::string decode(std::string_view text) {
    std::string decoded;
    for (std::size_t place = 0; place < text.size(); ++place) {
        // A '%' whose next two characters yield no bytes is kept as it stands. At the last
        // character, substr() starts at the text's end, which is allowed.
        const auto escaped = text[place] == '%' ? Hashes::fromHex(text.substr(place + 1, 2)) : Bytes();
        if (escaped.empty()) {
            decoded += text[place];
        } else {
            decoded += escaped;
            place += 2;
        }
    }
    return decoded;
}

std::string encodeForm(const Form& fields) {
    std::vector<std::string> pairs;
    for (const auto& [name, value] : fields) pairs.push_back(encode(name) + '=' + encode(value));
    return Text::join(pairs, "&");
}

Form decodeForm(std::string_view body) {
    Form fields;
    // Pluses become spaces before decoding, so an escaped plus survives: a=1%2B2+3 gives "1+2 3".
    // The last of several equal names wins.
    for (const std::string& pair : Text::split(Text::replaceAll(body, "+", " "), "&")) {
        const auto equals = pair.find('=');
        if (equals != std::string::npos) fields[decode(pair.substr(0, equals))] = decode(pair.substr(equals + 1));
    }
    return fields;
}

}  // namespace kz::Url
