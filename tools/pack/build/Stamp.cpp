/*
 * Decides whether an output is up to date by comparing hashes of its sources' paths, sizes and
 * times, without reading their contents. A stamp file holds the shared state and the sources'
 * state on its first line, then one source path per line.
 */
#include "pack/build/Stamp.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

std::vector<Path> filesOf(const std::set<Path>& sources) {
    std::vector<Path> files;
    for (const Path& source : sources) {
        if (is_regular_file(source)) files.push_back(source);
        std::ranges::move(filesBelow(source), std::back_inserter(files));
    }
    return files;
}

}  // namespace

// The set and filesBelow() both give a fixed order, so unchanged files give the same hash. A
// source that is gone adds nothing, which changes the hash too.
std::string Stamp::stateOf(const std::set<Path>& sources) {
    std::string state;
    for (const Path& source : filesOf(sources)) {
        state += source.string() + " " + std::to_string(file_size(source)) + " " +
                 std::to_string(last_write_time(source).time_since_epoch().count()) + "\n";
    }
    return hashOf(state);
}

bool Stamp::isCurrent() const {
    if (!exists(file)) return false;
    const auto lines = Text::split(readFile(file), "\n");
    // The sources come from the stamp itself, so callers need not know them.
    return lines.front() == shared + stateOf({lines.begin() + 1, lines.end()});
}

void Stamp::record(const std::set<Path>& sources, std::filesystem::file_time_type readFrom) const {
    const auto isTouched = [&](const Path& source) { return last_write_time(source) > readFrom; };
    // "stale" can never equal a state, so isCurrent() will answer false.
    std::string text = std::ranges::any_of(filesOf(sources), isTouched) ? "stale" : shared + stateOf(sources);
    for (const Path& source : sources) text += "\n" + source.string();
    writeFile(file, text);
}

}  // namespace kz::pack
