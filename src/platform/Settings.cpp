#include "platform/Settings.h"

#include <sstream>
#include <stdexcept>

namespace kz {
namespace {

std::string withoutBlanksAround(std::string text) {
    constexpr const char* blanks = " \t\r";
    text.erase(text.find_last_not_of(blanks) + 1);
    return text.erase(0, text.find_first_not_of(blanks));
}

}  // namespace

Settings Settings::parse(std::string_view text, const std::string& source) {
    Values values;
    std::istringstream lines{std::string(text)};
    std::string line;
    for (int number = 1; std::getline(lines, line); ++number) {
        line = withoutBlanksAround(line);
        if (line.empty() || line.front() == '#') continue;
        const auto equals = line.find('=');
        if (equals == 0 || equals == std::string::npos) {
            throw std::runtime_error(source + ":" + std::to_string(number) + ": expected \"name = value\"");
        }
        values[withoutBlanksAround(line.substr(0, equals))] = withoutBlanksAround(line.substr(equals + 1));
    }
    return Settings(std::move(values));
}

std::string Settings::get(std::string_view name, std::string_view fallback) const {
    const auto found = values.find(name);
    return found == values.end() || found->second.empty() ? std::string(fallback) : found->second;
}

}  // namespace kz
