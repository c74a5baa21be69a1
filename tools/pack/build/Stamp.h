#pragma once

#include <set>

#include "pack/build/Disk.h"

namespace kz::pack {

// Notes what an output was made from, so that it is only made again when one of those files, or this program, changes.
class Stamp {
public:
    // `shared` is the `stateOf` what every output depends on.
    Stamp(Path file, std::string shared) : file(std::move(file)), shared(std::move(shared)) {}

    // A hash of the names, sizes and times of these files and of all files in these folders.
    static std::string stateOf(const std::set<Path>& sources);

    [[nodiscard]] bool isCurrent() const;
    // Leaves the output stale if a source was touched after `readFrom`, since that change may have been missed.
    void record(const std::set<Path>& sources, std::filesystem::file_time_type readFrom) const;

private:
    Path file;
    std::string shared;
};

}  // namespace kz::pack
