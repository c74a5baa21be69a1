#include "platform/backends/qt/painting/RasterCache.h"

#include "platform/FreedMemory.h"

namespace kz {
namespace {

// Rasters come and go with every new pose. Once this much has gone, the memory that they held is handed back.
constexpr std::size_t droppedBeforeReturning = 4 << 20;

std::size_t bytesOf(const RasterCache::Entry& entry) {
    std::size_t total = 0;
    for (const Raster& raster : entry.rasters) total += raster.bytes;
    return total;
}

}  // namespace

RasterCache::Entry& RasterCache::entryOf(const std::shared_ptr<const Paintable>& paintable) {
    Entry& entry = entries[paintable.get()];
    // A new visual may have the address of a dead one.
    if (entry.owner.expired()) entry = {.owner = paintable};
    return entry;
}

RasterCache::Entry* RasterCache::find(const std::shared_ptr<const Paintable>& paintable) {
    const auto known = entries.find(paintable.get());
    return known == entries.end() || known->second.owner.lock() != paintable ? nullptr : &known->second;
}

void RasterCache::clear() {
    entries.clear();
    dropped = 0;
    returnFreedMemory();
}

void RasterCache::endFrame(std::size_t budgetBytes) {
    // One pass over all visuals, since a scene may have hundreds of them.
    std::size_t held = 0;
    for (auto known = entries.begin(); known != entries.end();) {
        Entry& entry = known->second;
        if (entry.owner.expired()) {
            dropped += bytesOf(entry);
            known = entries.erase(known);
            continue;
        }
        entry.missedBefore.swap(entry.missed);
        entry.missed.clear();
        held += bytesOf(entry);
        ++known;
    }

    if (held > budgetBytes) {
        std::map<std::int64_t, std::size_t> bytesByUse;
        for (const auto& [key, entry] : entries) {
            for (const Raster& raster : entry.rasters) bytesByUse[raster.usedIn] += raster.bytes;
        }
        bytesByUse.erase(frameNumber);
        std::int64_t dropUpTo = -1;
        for (auto use = bytesByUse.begin(); use != bytesByUse.end() && held > budgetBytes; ++use) {
            dropUpTo = use->first;
            held -= use->second;
        }
        for (auto& [key, entry] : entries) {
            std::erase_if(entry.rasters, [&](const Raster& raster) {
                if (raster.usedIn > dropUpTo) return false;
                dropped += raster.bytes;
                return true;
            });
        }
    }
    if (dropped >= droppedBeforeReturning) {
        dropped = 0;
        returnFreedMemory();
    }
    ++frameNumber;
}

std::size_t RasterCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries) total += bytesOf(entry);
    return total;
}

}  // namespace kz
