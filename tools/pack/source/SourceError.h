#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>

namespace kz::pack {

// A line of a source file.
struct Place {
    std::filesystem::path file;
    int line = 1;

    [[nodiscard]] std::string text() const { return file.string() + ":" + std::to_string(line); }
};

// A fault in the content, worded as compilers do so that editors can jump to it.
class SourceError : public std::runtime_error {
public:
    SourceError(const std::string& where, const std::string& message) : std::runtime_error(where + ": " + message) {}
    SourceError(const Place& place, const std::string& message) : SourceError(place.text(), message) {}
};

// Runs `work`; an error that does not yet say where it arose is put down to `where`.
template <class Work>
decltype(auto) blaming(const std::string& where, Work&& work) {
    try {
        return work();
    } catch (const SourceError&) {
        throw;
    } catch (const std::runtime_error& error) {
        throw SourceError(where, error.what());
    }
}

}  // namespace kz::pack
