/*
 * Turns lines of text into a map of named values, and looks them up with a fallback. Blanks are
 * trimmed from the whole line first, then from name and value, so an indented comment is still a
 * comment.
 */
#include "platform/Settings.h"

#include <sstream>

namespace kz {
namespace {

// What editors on some systems write at the start of a UTF-8 file.
constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";

std::string withoutBlanksAround(std::string text) {
    constexpr const char* blanks = " \t\r";
    // For a text of blanks only, npos + 1 wraps to 0 and everything is erased.
    text.erase(text.find_last_not_of(blanks) + 1);
    return text.erase(0, text.find_first_not_of(blanks));
}

}  // namespace

Settings Settings::parse(std::string_view text, const std::string& source) {
    if (text.starts_with(byteOrderMark)) text.remove_prefix(byteOrderMark.size());
    Settings settings;
    settings.file = source;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = withoutBlanksAround(line);
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        // A line needs a name before its sign, but an empty value is accepted.
        if (equals == 0 || equals == std::string::npos) {
            settings.skipped.push_back(number);
            continue;
        }
        // Only the first sign splits: "a = b=c" stores "b=c" under "a". A repeated name keeps its
        // last value.
        settings.values[withoutBlanksAround(line.substr(0, equals))] = withoutBlanksAround(line.substr(equals + 1));
    }
    return settings;
}

Settings Settings::unreadable(const std::string& source) {
    Settings settings;
    settings.file = source;
    settings.readable = false;
    return settings;
}

std::string Settings::get(std::string_view name, std::string_view fallback) const {
    const auto found = values.find(name);
    return found == values.end() || found->second.empty() ? std::string(fallback) : found->second;
}

}  // namespace kz
