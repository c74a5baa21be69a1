#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

// The addresses and credentials of the outside services. docs/settings.example.conf lists them.
class Settings {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    Settings() = default;
    explicit Settings(Values values) : values(std::move(values)) {}

    // Reads lines of `name = value`; those that begin with # are comments, and a byte-order mark before the first is
    // left out. Any other line is skipped, and its number kept to be shown, but not its text, which may hold a
    // password.
    static Settings parse(std::string_view text, const std::string& source);
    // None, from a file that is there but cannot be read.
    static Settings unreadable(const std::string& source);

    // `fallback` for a setting that is absent or empty.
    [[nodiscard]] std::string get(std::string_view name, std::string_view fallback = {}) const;

    // The file that the settings came from, if any; whether it could be read, and the lines of it that were skipped.
    [[nodiscard]] const std::string& source() const { return file; }
    [[nodiscard]] bool couldBeRead() const { return readable; }
    [[nodiscard]] const std::vector<int>& skippedLines() const { return skipped; }

private:
    Values values;
    std::string file;
    bool readable = true;
    std::vector<int> skipped;
};

}  // namespace kz
