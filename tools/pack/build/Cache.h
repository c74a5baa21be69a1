#pragma once

#include <functional>

#include "pack/build/Disk.h"

namespace kz::pack {

// Slow results, kept by a hash of all that they depend on. Any number of threads and runs can share one folder.
class Cache {
public:
    explicit Cache(Path folder) : root(std::move(folder)) {}

    // $KIVOZAM_PACK_CACHE, else kivozam-pack in the user's cache folder.
    static Path usualFolder();

    // Give `kind` a new number whenever the way of making its results changes.
    Bytes remember(const std::string& kind, BytesView input, const std::function<Bytes()>& make) const;
    [[nodiscard]] const Path& folder() const { return root; }

private:
    Path root;
};

}  // namespace kz::pack
