#pragma once

#include <unordered_map>

#include "platform/backends/qt/painting/Paintable.h"

namespace kz {

// A visual as pixels.
struct Raster {
    QImage image;
    // The scale and turn that it was made for, without a translation.
    Matrix pose;
    // From the visual's space to the image's.
    Matrix toImage;
    // It holds something that was stretched from another raster.
    bool rough = false;
    // Scaled down from a raster of the same visual at a larger size rather than drawn: good enough to keep, but never
    // scaled again.
    bool scaled = false;
    // Composed while a part of it was still being drawn aside: composed again when next wanted, and never put in
    // the place of another pose.
    bool incomplete = false;
    // Drawn ahead of need and not used yet: it takes no room from the others while its visual is in the scene.
    bool ahead = false;
    // How many pictures had been drawn aside when it was made: it is composed again once another is.
    std::uint64_t drawnAsideBefore = 0;
    std::int64_t madeIn = 0;
    std::int64_t usedIn = 0;
    // Made again for a pose whose raster had been dropped: the visual keeps coming back to it, as a head that tilts at
    // every answer, and it is kept while the visual is in the scene, as its last pose is.
    bool recurring = false;
    // The part of `image` that is wholly opaque, found when first asked for.
    std::optional<QRect> opaque;
    // The part of `image` that holds all of its paint, with a clear margin, found when it is first stretched.
    std::optional<QRect> paintBox;
    // Boxes of `image` that hold all of its paint, found when first asked for; none where they would hold nearly all of
    // it. Shared, as rasters are copied for every frame that paints them.
    std::shared_ptr<const std::vector<QRect>> painted;
    // The size of `image`, which the cache adds up at the end of every frame.
    std::size_t bytes = 0;
};

// Keeps rasters while their visuals live and memory allows, and knows in which poses each visual was wanted lately.
class RasterCache {
public:
    // What is known about one visual.
    struct Entry {
        std::weak_ptr<const Paintable> owner;
        // Its rasters are kept longer than those of visuals quick to draw again.
        bool slowToDraw = false;
        std::vector<Raster> rasters;
        // The poses without a raster that were asked for in this frame, and in the one before.
        std::vector<Matrix> missed;
        std::vector<Matrix> missedBefore;
        // The last poses whose rasters were dropped to keep within the budget.
        std::vector<Matrix> dropped;
        // The poses that it is being drawn ahead in, or was drawn in but not yet used: none is asked for again, so that
        // a picture drawn ahead and let go before it was wanted is not drawn ahead over and over.
        std::vector<Matrix> askedAhead;
        // The pose that it was last found in, unseen, since which frame, and in which frame last: only one that keeps
        // its pose is drawn ahead, as a thing that sways or grows on its way in would be drawn ahead in poses that it
        // only passes through.
        Matrix unseenPose;
        std::int64_t unseenSince = -1;
        std::int64_t unseenIn = -1;
        // The last frame whose scene held the visual, painted or not.
        std::int64_t listedIn = -1;
    };

    // The reference stays good until the frame ends.
    Entry& entryOf(const std::shared_ptr<const Paintable>& paintable);
    // The same, or null where the visual has no entry yet.
    [[nodiscard]] Entry* find(const std::shared_ptr<const Paintable>& paintable);
    // The scene of this frame holds the visual.
    void listed(const std::shared_ptr<const Paintable>& paintable);
    // Drops the rasters of dead visuals, then, beyond the budget, those of poses that their visuals have left, and then
    // the longest unused ones, but none used in this frame. A visual that comes back to a pose whose raster was dropped
    // keeps that raster too, as it does its last pose (two such poses at most). The budget grows to hold those poses of
    // each visual wanted in the last few seconds that the scene still holds, or held a moment ago, with a third of the
    // usual budget to spare for the poses in between: a scene whose backdrops, stalls and people are wanted by turns
    // keeps them all, rather than making its slowest pictures again each time a change comes near them, while the
    // pictures of what has left it, such as a painting taken off the easel, make room as they did before. Rasters drawn
    // ahead for what the scene holds unseen are kept beyond the budget until they are used.
    void endFrame(std::size_t budgetBytes);
    // Also hands the memory back.
    void clear();

    [[nodiscard]] std::int64_t frame() const { return frameNumber; }
    [[nodiscard]] std::size_t bytes() const;

private:
    std::unordered_map<const Paintable*, Entry> entries;
    std::int64_t frameNumber = 0;
    // The bytes that rasters dropped since memory was last handed back left in the allocator's heaps.
    std::size_t dropped = 0;
};

}  // namespace kz
