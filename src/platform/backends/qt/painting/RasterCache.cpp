#include "platform/backends/qt/painting/RasterCache.h"

#include <algorithm>
#include <map>
#include <optional>
#include <tuple>

#include "platform/FreedMemory.h"

namespace kz {
namespace {

// Rasters come and go with every new pose. Once this much has gone from the allocator's heaps, the memory that they
// held is handed back, on a thread of its own: it takes up to a millisecond or two, which a frame cannot spare.
constexpr std::size_t droppedBeforeReturning = 4 << 20;
// Rasters dropped in one frame beyond this many bytes are freed on that thread too, as when a screen that held
// hundreds of pictures closes: freeing them took a frame two milliseconds.
constexpr std::size_t freedInFrameBytes = 1 << 20;
// Visuals wanted within this many frames, some ten seconds, are those of the scene as it is now.
constexpr std::int64_t lateFrames = 600;
// A pose wanted within this many frames, some second, may well come back, as where something sways or blinks.
constexpr std::int64_t freshFrames = 60;
// So may a visual that left the scene within this many, some two seconds, as one hidden for a moment.
constexpr std::int64_t leftFrames = 120;
// The poses dropped that are remembered for each visual, and the most of them kept once it comes back to them, as a
// head that tilts one way when glad and the other when sorry.
constexpr std::size_t droppedPoses = 4;
constexpr std::size_t recurringPoses = 2;

std::size_t bytesOf(const RasterCache::Entry& entry) {
    std::size_t total = 0;
    for (const Raster& raster : entry.rasters) total += raster.bytes;
    return total;
}

// What dropping the raster leaves in the allocator's heaps: a large one goes back to the system at once.
std::size_t keptWhenDropped(const Raster& raster) {
    return raster.bytes < largeBlockBytes ? raster.bytes : 0;
}

}  // namespace

RasterCache::Entry& RasterCache::entryOf(const std::shared_ptr<const Paintable>& paintable) {
    Entry& entry = entries[paintable.get()];
    // A new visual may have the address of a dead one.
    if (entry.owner.expired()) entry = {.owner = paintable, .slowToDraw = paintable->isSlowToDraw()};
    return entry;
}

void RasterCache::listed(const std::shared_ptr<const Paintable>& paintable) {
    if (Entry* entry = find(paintable)) entry->listedIn = frameNumber;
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
    const auto lastUseOf = [](const Entry& entry) {
        std::int64_t last = -1;
        for (const Raster& raster : entry.rasters) last = std::max(last, raster.usedIn);
        return last;
    };
    // The scene holds the visual, or held it a moment ago.
    const auto inScene = [&](const Entry& entry) { return entry.listedIn > frameNumber - leftFrames; };
    // Its last pose, or one that it keeps coming back to.
    const auto heldPose = [](const Raster& raster, std::int64_t last) {
        return raster.usedIn == last || raster.recurring;
    };
    // One pass over all visuals, since a scene may have hundreds of them.
    std::size_t held = 0;
    std::size_t shownLately = 0;
    std::size_t drawnAhead = 0;
    std::vector<QImage> freed;
    std::size_t freedBytes = 0;
    const auto drop = [&](Raster& raster) {
        dropped += keptWhenDropped(raster);
        freedBytes += raster.bytes;
        freed.push_back(std::move(raster.image));
    };
    for (auto known = entries.begin(); known != entries.end();) {
        Entry& entry = known->second;
        if (entry.owner.expired()) {
            std::ranges::for_each(entry.rasters, drop);
            known = entries.erase(known);
            continue;
        }
        entry.missedBefore.swap(entry.missed);
        entry.missed.clear();
        for (Raster& made : entry.rasters) {
            if (made.madeIn != frameNumber || !std::ranges::count(entry.dropped, made.pose)) continue;
            made.recurring = true;
            std::erase(entry.dropped, made.pose);
            // A few such poses a visual, the latest used: the others go as before.
            std::vector<Raster*> recurring;
            for (Raster& raster : entry.rasters) {
                if (raster.recurring) recurring.push_back(&raster);
            }
            if (recurring.size() > recurringPoses)
                (*std::ranges::min_element(recurring, {}, &Raster::usedIn))->recurring = false;
        }
        const std::int64_t last = lastUseOf(entry);
        for (const Raster& raster : entry.rasters) {
            held += raster.bytes;
            if (raster.ahead && inScene(entry)) drawnAhead += raster.bytes;
            if (heldPose(raster, last) && last > frameNumber - lateFrames && inScene(entry))
                shownLately += raster.bytes;
        }
        ++known;
    }
    budgetBytes = std::max(budgetBytes, shownLately + budgetBytes / 3) + drawnAhead;

    if (held > budgetBytes) {
        // Rasters are dropped in this order: first the poses left behind a while ago and the pictures of what left
        // the scene, then the others, each the longest unused first; among the first, those quick to draw again go
        // before those of visuals that are slow to draw, such as the pieces that float by, each in turn, on a scene
        // whose backdrop and waves take most of the budget.
        using Rank = std::tuple<bool, bool, std::int64_t>;
        const auto rankOf = [&](const Raster& raster, const Entry& entry, std::int64_t last) {
            const bool kept = (heldPose(raster, last) && inScene(entry)) || raster.usedIn > frameNumber - freshFrames;
            return Rank{kept, entry.slowToDraw, raster.usedIn};
        };
        std::map<Rank, std::size_t> bytesByRank;
        for (const auto& [key, entry] : entries) {
            const std::int64_t last = lastUseOf(entry);
            for (const Raster& raster : entry.rasters) {
                if (raster.usedIn != frameNumber) bytesByRank[rankOf(raster, entry, last)] += raster.bytes;
            }
        }
        // Of the last rank to go, only as many as bring it within the budget: the rasters last used in one frame
        // may be all the parts of the people composed in it.
        std::optional<Rank> dropUpTo;
        std::size_t lastRankBytes = 0;
        for (auto rank = bytesByRank.begin(); rank != bytesByRank.end() && held > budgetBytes; ++rank) {
            dropUpTo = rank->first;
            lastRankBytes = std::min(rank->second, held - budgetBytes);
            held -= lastRankBytes;
        }
        for (auto& [key, entry] : entries) {
            if (!dropUpTo) break;
            const std::int64_t last = lastUseOf(entry);
            std::erase_if(entry.rasters, [&](Raster& raster) {
                if (raster.usedIn == frameNumber) return false;
                const Rank rank = rankOf(raster, entry, last);
                if (rank > *dropUpTo || (rank == *dropUpTo && lastRankBytes == 0)) return false;
                if (rank == *dropUpTo) lastRankBytes -= std::min(lastRankBytes, raster.bytes);
                drop(raster);
                if (!std::ranges::count(entry.dropped, raster.pose)) entry.dropped.push_back(raster.pose);
                if (entry.dropped.size() > droppedPoses) entry.dropped.erase(entry.dropped.begin());
                return true;
            });
        }
    }
    if (freedBytes > freedInFrameBytes) {
        discardAside(
            [pictures = std::make_shared<std::vector<QImage>>(std::move(freed))]() mutable { pictures.reset(); });
    }
    if (dropped >= droppedBeforeReturning) {
        dropped = 0;
        returnFreedMemoryAside();
    }
    ++frameNumber;
}

std::size_t RasterCache::bytes() const {
    std::size_t total = 0;
    for (const auto& [key, entry] : entries) total += bytesOf(entry);
    return total;
}

}  // namespace kz
