#include "platform/backends/qt/painting/Canvas.h"

#include <QRegion>

namespace kz {
namespace {

constexpr QRgb stageColor = 0xFFFFFF;
constexpr std::size_t mostDamagedParts = 48;
// An item that the scene moves no further than this from where it was painted keeps that pose, so that what sways,
// pulses or fades slowly is painted every few frames rather than in each. Poses are put on whole pixels anyway.
constexpr double heldPixels = 0.75;
constexpr double heldAlpha = 1.0 / 32;
// At an easy pace, a frame in which items only move this little from where they are shown, or fade as little, is left
// unpainted.
constexpr double skippedPixels = 3;
constexpr double skippedAlpha = 1.0 / 8;
// The items at the bottom that have been as they are for this many painted frames make the still layers, once they are
// at least `leastStillItems`: a single backdrop is copied as quickly from its own raster.
constexpr std::size_t steadyFrames = 30;
constexpr std::size_t leastStillItems = 2;
// The picture is painted in at most this many pixels a frame, a tenth of a phone's screen, so that a frame that shows
// much that is new is not slowed further.
constexpr qint64 mostStillPixelsAFrame = 100000;
// It is painted in square tiles of this many pixels a side, so that where it is painted is quick to tell.
constexpr int tilePixels = 32;

bool looksSame(const PaintItem& old, const PaintItem& item) {
    return old.paintable == item.paintable && old.matrix == item.matrix && old.alpha == item.alpha &&
           old.clip == item.clip && old.box == item.box;
}

}  // namespace

const std::vector<QRect>& Canvas::update(const Scene& scene, QSize size) {
    if (size != area.size()) {
        area = {{}, size};
        stale = true;
        painter.rasters().clear();
        still = {};
    }
    PaintList next = painter.flatten(scene);
    // What is left unpainted in one frame is painted in the next.
    if (pace == Pace::easy && !stale && damage.empty() && !std::exchange(skipped, false) && onlyMovesALittle(next)) {
        skipped = true;
        return damage;
    }
    std::vector<Asked> nextAsked = holdSlowMotion(next);
    if (std::exchange(stale, false)) damage = {area};
    damageDifferences(next);
    keepStillLayers(next);
    for (const Rect& box : std::exchange(rough, {})) addDamage(box);
    shown = std::move(next);
    asked = std::move(nextAsked);
    // Parts that overlap without being worth joining are cut apart, however many pieces that makes, so that nothing
    // is painted twice: each part is painted from the bottom up, and what is see-through would be laid twice where
    // two parts meet.
    if (damage.size() > 1) {
        QRegion region;
        for (const QRect& part : damage) region += part;
        damage.assign(region.begin(), region.end());
    }
    return damage;
}

void Canvas::repaint(QImage& image) {
    const std::vector<QRect> parts = std::exchange(damage, {});
    if (parts.empty()) return;
    painter.paintFrame(image, Quality::moving, [&](QPainter& on) {
        if (!still.items.empty() && paintStillLayers(on, parts)) {
            const ScenePainter::Under under{&still.image, still.items.size()};
            std::ranges::copy(painter.draw(on, shown, parts, under), std::back_inserter(rough));
            return;
        }
        // Under a backdrop, the stage's own colour would never be seen.
        for (const QRect& part : parts) {
            if (!painter.hidesAll(shown, part)) on.fillRect(part, QColor(stageColor));
        }
        std::ranges::copy(painter.draw(on, shown, parts), std::back_inserter(rough));
    });
}

// Items that have stayed at the bottom for a while join the still layers; one that changes leaves them at once, with
// all above it. Where the items that join or leave may paint, the picture no longer holds what it should.
void Canvas::keepStillLayers(const PaintList& next) {
    std::size_t unchanged = 0;
    while (unchanged < std::min(next.size(), shown.size()) && looksSame(shown[unchanged], next[unchanged])) ++unchanged;
    still.unchanged.push_back(unchanged);
    if (still.unchanged.size() > steadyFrames) still.unchanged.erase(still.unchanged.begin());
    std::size_t depth = std::min(still.items.size(), unchanged);
    if (still.unchanged.size() == steadyFrames) depth = std::max(depth, std::ranges::min(still.unchanged));
    if (depth < leastStillItems) depth = 0;
    if (depth != still.items.size()) setStillDepth(next, depth);
}

void Canvas::setStillDepth(const PaintList& next, std::size_t depth) {
    if (depth == 0) {
        // The picture's memory is kept for the next still layers.
        still.items.clear();
        std::ranges::fill(still.painted, 0);
        return;
    }
    const PaintList& changed = depth < still.items.size() ? still.items : next;
    const std::size_t from = std::min(depth, still.items.size());
    const std::size_t to = std::max(depth, still.items.size());
    for (std::size_t at = from; at < to; ++at) still.forget(pixelsUnder(changed[at].box, area));
    still.items.assign(next.begin(), next.begin() + static_cast<std::ptrdiff_t>(depth));
}

QRect Canvas::StillLayers::tilesOf(const QRect& part) const {
    return {part.x() / tilePixels, part.y() / tilePixels, (part.right() / tilePixels) - (part.x() / tilePixels) + 1,
            (part.bottom() / tilePixels) - (part.y() / tilePixels) + 1};
}

void Canvas::StillLayers::forget(const QRect& part) {
    if (part.isEmpty() || painted.empty()) return;
    const QRect tiles = tilesOf(part);
    for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
        const auto first = painted.begin() + static_cast<std::ptrdiff_t>(row) * columns;
        std::fill(first + tiles.left(), first + tiles.right() + 1, 0);
    }
}

// Whether the picture of the still layers holds all the parts, once it has been painted where they lack it, as far as
// a frame's share allows: what it still lacks is painted in later frames. Parts painted by both means would be painted
// in two passes, each with all the items that reach into them, so it serves only once it holds them all.
bool Canvas::paintStillLayers(const QPainter& on, const std::vector<QRect>& parts) {
    if (still.image.size() != area.size()) {
        // Its pages are touched only as far as it is painted.
        still.image = QImage(area.size(), pixelFormat);
        still.columns = (area.width() + tilePixels - 1) / tilePixels;
        still.painted.assign(static_cast<std::size_t>(still.columns) * ((area.height() + tilePixels - 1) / tilePixels),
                             0);
    }
    qint64 damaged = 0;
    for (const QRect& part : parts) damaged += pixelsIn(part);
    // A frame that repaints much is slow enough already.
    qint64 share = damaged > pixelsIn(area) / 4 ? 0 : mostStillPixelsAFrame;
    // Runs of unpainted tiles along their rows, as pixels.
    std::vector<QRect> missing;
    bool holdsAll = true;
    for (const QRect& part : parts) {
        const QRect tiles = still.tilesOf(part);
        const std::size_t before = missing.size();
        qint64 pixels = 0;
        for (int row = tiles.top(); row <= tiles.bottom(); ++row) {
            const auto tile = [&](int column) {
                return still.painted[static_cast<std::size_t>(row) * still.columns + column];
            };
            for (int column = tiles.left(); column <= tiles.right(); ++column) {
                if (tile(column)) continue;
                const int first = column;
                while (column < tiles.right() && !tile(column + 1)) ++column;
                const QRect run =
                    QRect(first * tilePixels, row * tilePixels, (column - first + 1) * tilePixels, tilePixels) & area;
                missing.push_back(run);
                pixels += pixelsIn(run);
            }
        }
        if (pixels > share) {
            holdsAll = false;
            missing.resize(before);
            continue;
        }
        share -= pixels;
        // Tiles shared with parts further on are painted once.
        for (auto run = missing.begin() + static_cast<std::ptrdiff_t>(before); run != missing.end(); ++run) {
            const QRect runTiles = still.tilesOf(*run);
            const auto first = still.painted.begin() + static_cast<std::ptrdiff_t>(runTiles.top()) * still.columns;
            std::fill(first + runTiles.left(), first + runTiles.right() + 1, 1);
        }
    }
    if (missing.empty()) return holdsAll;
    QPainter onStill(&still.image);
    onStill.setRenderHints(on.renderHints());
    for (const QRect& run : missing) {
        if (!painter.hidesAll(still.items, run)) onStill.fillRect(run, QColor(stageColor));
    }
    for (const Rect& box : painter.draw(onStill, still.items, missing)) {
        // What was stretched in a hurry is painted again, sharp, in the next frame.
        still.forget(pixelsUnder(box, area));
        rough.push_back(box);
    }
    return holdsAll;
}

// An item keeps the pose that it is shown in while the scene moves it only a little from there, and is shown as the
// scene has it once it has moved further, or stopped.
std::vector<Canvas::Asked> Canvas::holdSlowMotion(PaintList& next) const {
    std::vector<Asked> nextAsked;
    nextAsked.reserve(next.size());
    auto unmatched = shown.begin();
    for (PaintItem& item : next) {
        nextAsked.push_back({item.matrix, item.alpha});
        const auto before = std::find_if(unmatched, shown.end(), [&](const PaintItem& old) {
            return old.paintable == item.paintable && old.clip == item.clip;
        });
        if (before == shown.end()) continue;
        unmatched = before + 1;
        const Asked& askedBefore = asked[before - shown.begin()];
        if (askedBefore.matrix == item.matrix && askedBefore.alpha == item.alpha) {
            item.stopped = before->matrix != item.matrix;
            continue;
        }
        const Rect bounds = item.paintable->paintBounds();
        item.drifting = distance(askedBefore.matrix, item.matrix, bounds) <= heldPixels;
        if (distance(before->matrix, item.matrix, bounds) <= heldPixels &&
            std::abs(before->alpha - item.alpha) <= heldAlpha) {
            item.matrix = before->matrix;
            item.alpha = before->alpha;
            item.box = before->box;
        }
    }
    return nextAsked;
}

bool Canvas::onlyMovesALittle(const PaintList& next) const {
    if (next.size() != shown.size()) return false;
    for (std::size_t at = 0; at < next.size(); ++at) {
        const PaintItem& item = next[at];
        const PaintItem& before = shown[at];
        if (item.paintable != before.paintable || item.clip != before.clip ||
            std::abs(item.alpha - before.alpha) > skippedAlpha ||
            distance(before.matrix, item.matrix, item.paintable->paintBounds()) > skippedPixels) {
            return false;
        }
    }
    return true;
}

// Items that are in both lists, in the same order, need no painting; all others do, where they were and where they are.
// One that starts to drift still looks as it did; one that stops is painted sharp.
void Canvas::damageDifferences(const PaintList& next) {
    const auto damageItem = [this](const PaintItem& item) {
        if (!(item.alpha > 0)) return;
        const std::span<const Rect> pieces = item.paintable->paintPieces();
        if (!pieces.empty()) {
            for (const Rect& piece : pieces) {
                const Rect box = item.matrix.mapBox(piece);
                addDamage(item.clip ? box.intersected(*item.clip) : box);
            }
            return;
        }
        const std::vector<Rect> parts = painter.paintedParts(item);
        if (parts.empty()) return addDamage(item.box);
        for (const Rect& part : parts) addDamage(part.intersected(item.box));
    };
    const auto looksSame = [](const PaintItem& old, const PaintItem& item) {
        return old.paintable == item.paintable && old.matrix == item.matrix && old.alpha == item.alpha &&
               old.clip == item.clip && old.box == item.box && (!old.drifting || item.drifting);
    };
    auto unmatched = shown.begin();
    for (const PaintItem& item : next) {
        const auto same =
            std::find_if(unmatched, shown.end(), [&](const PaintItem& old) { return looksSame(old, item); });
        if (same == shown.end()) {
            damageItem(item);
        } else {
            std::for_each(unmatched, same, damageItem);
            unmatched = same + 1;
        }
    }
    std::for_each(unmatched, shown.end(), damageItem);
}

void Canvas::addDamage(const Rect& box) {
    QRect part = pixelsUnder(box, area);
    if (part.isEmpty()) return;
    const auto joinsCheaply = [&](const QRect& other) {
        return damage.size() >= mostDamagedParts || pixelsIn(part | other) <= pixelsIn(part) + pixelsIn(other);
    };
    for (auto other = std::ranges::find_if(damage, joinsCheaply); other != damage.end();
         other = std::ranges::find_if(damage, joinsCheaply)) {
        part |= *other;
        damage.erase(other);
    }
    damage.push_back(part);
}

}  // namespace kz
