#pragma once

#include <map>
#include <string>
#include <string_view>

namespace kz {

// The addresses and credentials of the outside services. docs/settings.example.conf lists them.
class Settings {
public:
    using Values = std::map<std::string, std::string, std::less<>>;

    Settings() = default;
    explicit Settings(Values values) : values(std::move(values)) {}

    // Reads lines of `name = value`; those that begin with # are comments. Any other line throws std::runtime_error
    // with `source` and its number, but not its text, which may hold a password.
    static Settings parse(std::string_view text, const std::string& source);

    // `fallback` for a setting that is absent or empty.
    [[nodiscard]] std::string get(std::string_view name, std::string_view fallback = {}) const;

private:
    Values values;
};

}  // namespace kz
