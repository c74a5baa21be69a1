#include "platform/backends/qt/painting/Canvas.h"

#include <QRegion>
#include <algorithm>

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
// An item that grows by more than this in one frame has leapt there, as a costume that a child takes from a lift and
// then sees worn: it is shown as one that has just appeared, rather than as one that goes on growing. A raster with
// room to grow, as one that grows is given, would not have held it.
constexpr double leapingGrowth = 1.4;

}  // namespace

const std::vector<QRect>& Canvas::update(const Scene& scene, QSize size) {
    if (size != area.size()) {
        area = {{}, size};
        stale = true;
        painter.rasters().clear();
    }
    PaintList next = painter.flatten(scene);
    // What is left unpainted in one frame is painted in the next.
    if (pace == Pace::easy && !stale && damage.empty() && !std::exchange(skipped, false) && onlyMovesALittle(next)) {
        skipped = true;
        furthest = 0;
        return damage;
    }
    std::vector<Asked> nextAsked = holdSlowMotion(next);
    sameItems = !stale && holdsTheItemsShown(next);
    if (std::exchange(stale, false)) damage = {area};
    damageDifferences(next);
    for (const Rect& box : std::exchange(rough, {})) addDamage(box);
    shown = std::move(next);
    asked = std::move(nextAsked);
    // Parts that overlap without being worth joining are cut apart, however many pieces that makes, so that nothing
    // is painted twice: each part is painted from the bottom up, and what is see-through would be laid twice where
    // two parts meet.
    const auto overlap = [&] {
        for (auto part = damage.begin(); part != damage.end(); ++part) {
            if (std::any_of(part + 1, damage.end(), [&](const QRect& other) { return part->intersects(other); })) {
                return true;
            }
        }
        return false;
    };
    if (damage.size() > 1 && overlap()) {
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
        // On the stage's own colour, where no backdrop hides it.
        std::ranges::copy(painter.draw(on, shown, parts, QColor(stageColor)), std::back_inserter(rough));
        painter.drawAhead(shown, area);
    });
}

// An item keeps the pose that it is shown in while the scene moves it only a little from there, and is shown as the
// scene has it once it has moved further, or stopped.
std::vector<Canvas::Asked> Canvas::holdSlowMotion(PaintList& next) {
    furthest = 0;
    std::vector<Asked> nextAsked;
    nextAsked.reserve(next.size());
    auto unmatched = shown.begin();
    for (PaintItem& item : next) {
        nextAsked.push_back({item.matrix, item.alpha});
        const auto before = std::find_if(unmatched, shown.end(), [&](const PaintItem& old) {
            return old.paintable == item.paintable && old.clip == item.clip;
        });
        if (before == shown.end()) {
            // A group composed anew, as one of whose parts moves, most often takes the place of one shown.
            item.appeared = !item.paintable->isComposed();
            continue;
        }
        unmatched = before + 1;
        item.shownBefore = std::min(before->shownBefore + 1, 2);
        const Asked& askedBefore = asked[before - shown.begin()];
        if (askedBefore.matrix == item.matrix && askedBefore.alpha == item.alpha) {
            item.stopped = before->matrix != item.matrix;
            continue;
        }
        const Point was = stretchOf(askedBefore.matrix);
        const Point is = stretchOf(item.matrix);
        item.appeared = !item.paintable->isComposed() && std::max(is.x / was.x, is.y / was.y) > leapingGrowth;
        const Rect bounds = item.paintable->paintBounds();
        const double moved = distance(askedBefore.matrix, item.matrix, bounds);
        furthest = std::max(furthest, moved);
        item.drifting = moved <= heldPixels;
        if (distance(before->matrix, item.matrix, bounds) <= heldPixels &&
            std::abs(before->alpha - item.alpha) <= heldAlpha) {
            item.matrix = before->matrix;
            item.alpha = before->alpha;
            item.box = before->box;
        }
    }
    return nextAsked;
}

bool Canvas::holdsTheItemsShown(const PaintList& next) const {
    return std::ranges::equal(next, shown, [](const PaintItem& item, const PaintItem& before) {
        return item.paintable == before.paintable && item.clip == before.clip;
    });
}

bool Canvas::onlyMovesALittle(const PaintList& next) const {
    if (!holdsTheItemsShown(next)) return false;
    for (std::size_t at = 0; at < next.size(); ++at) {
        const PaintItem& item = next[at];
        const PaintItem& before = shown[at];
        if (std::abs(item.alpha - before.alpha) > skippedAlpha ||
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
        // Where its whole box is to be painted anyway, as where a full-screen veil takes the place of another, the
        // search for where its paint lies would be wasted.
        const QRect whole = pixelsUnder(item.box, area);
        if (std::ranges::any_of(damage, [&](const QRect& part) { return part.contains(whole); })) return;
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
        // Most often the next one shown is the same item, moved or faded: the list need not be searched for it.
        if (unmatched != shown.end() && unmatched->paintable == item.paintable && unmatched->clip == item.clip &&
            !looksSame(*unmatched, item)) {
            damageItem(*unmatched++);
            damageItem(item);
            continue;
        }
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
