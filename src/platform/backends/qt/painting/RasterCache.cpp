#include "platform/backends/qt/painting/RasterCache.h"

namespace kz {

RasterCache::Entry& RasterCache::entryOf(const std::shared_ptr<const Paintable>& paintable) {
    Entry& entry = entries[paintable.get()];
    // A new visual may have the address of a dead one.
    if (entry.owner.expired()) entry = {.owner = paintable};
    return entry;
}

void RasterCache::endFrame(std::size_t budgetBytes) {
    std::erase_if(entries, [](const auto& pair) { return pair.second.owner.expired(); });
    for (auto& [key, entry] : entries) entry.missedBefore = std::exchange(entry.missed, {});

    if (std::size_t held = bytes(); held > budgetBytes) {
        std::map<std::int64_t, std::size_t> bytesByUse;
        for (const auto& [key, entry] : entries) {
            for (const Raster& raster : entry.rasters) bytesByUse[raster.usedIn] += raster.image.sizeInBytes();
        }
        bytesByUse.erase(frameNumber);
        std::int64_t dropUpTo = -1;
        for (auto use = bytesByUse.begin(); use != bytesByUse.end() && held > budgetBytes; ++use) {
            dropUpTo = use->first;
            held -= use->second;
        }
        for (auto& [key, entry] : entries) {
            std::erase_if(entry.rasters, [&](const Raster& raster) { return raster.usedIn <= dropUpTo; });
        }
    }
    ++frameNumber;
}

std::size_t RasterCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries) {
        for (const Raster& raster : entry.rasters) total += raster.image.sizeInBytes();
    }
    return total;
}

}  // namespace kz
