#pragma once

#include <QColor>
#include <exception>
#include <memory>
#include <mutex>
#include <optional>
#include <span>

#include "platform/backends/qt/painting/PaintList.h"
#include "platform/backends/qt/painting/RasterCache.h"

namespace kz {

class GroupVisual;

// `exact` gives every visual a raster of its own pose. `moving` copies a raster whose pose is within a fraction of a
// pixel as it is; stretches and turns one that is at hand for a pose that is new in this frame; and makes the exact one
// when the pose is asked for in the next frame too, or, for a small visual, when it drifts or one near it was asked for
// before.
enum class Quality { exact, moving };

// Paints scenes by copying rasters that were made at the displayed scale.
class ScenePainter {
public:
    // What a mask is made of counts whatever its paint; what is painted leaves out all that leaves no paint.
    enum class Use { painting, masking };
    [[nodiscard]] PaintList flatten(const Scene& scene, Use use = Use::painting);

    ScenePainter();
    ~ScenePainter();
    ScenePainter(const ScenePainter&) = delete;
    ScenePainter& operator=(const ScenePainter&) = delete;

    // A small bitmap, decoded whole each time that it is drawn, is then drawn on a thread of its own rather than in
    // the frame that first wants it at a size: until it is ready, a frame or two later, the frame shows a raster of it
    // at another size where one is at hand, and leaves it out where none is, much as a piece that floats in from beyond
    // the edge is not yet there. For a window and what measures one; a still picture or a film draws everything in its
    // frame.
    void drawSlowPicturesAside();
    // Where pictures are drawn aside, draws there too, ahead of need, the slow pictures of what is about to come into
    // `area` as the scene has it now: items just beyond its edges, as a child who rides up into sight or a car that
    // drives in, and items not yet faded in. Each is drawn in the pose that it has, down into the parts of a group, so
    // that the frame in which it first shows only copies them; what changes pose on its way in is drawn in the frame,
    // as before. Each visual is drawn ahead in a pose once at most.
    void drawAhead(const PaintList& list, const QRect& area);

    // Runs `job`, which paints one frame with `draw`, on the painting thread. A damaged picture throws after the rest
    // has been painted.
    void paintFrame(QImage& canvas, Quality frameQuality, const std::function<void(QPainter&)>& job);
    // Paints, under the transform of `on`, the items that reach into `areas`, which must not overlap. Returns the boxes
    // of those that it had to stretch from another raster: painted again in the next frame, they come out sharp. Large
    // areas of an image are painted in bands on several threads. Each area that no item covers all of with opaque paint
    // is filled with `ground` first, if it is given.
    std::vector<Rect> draw(QPainter& on, const PaintList& list, std::span<const QRect> areas,
                           std::optional<QColor> ground = std::nullopt);
    std::vector<Rect> draw(QPainter& on, const PaintList& list, const QRect& area) {
        return draw(on, list, {&area, 1});
    }

    // Boxes that hold all the paint of an item painted with no transform, as a raster at hand shows it: none where
    // no raster is at hand, or the boxes would hold nearly all of the item's box. As it moves or fades, a picture of
    // a few small things far apart, such as waves or snowflakes, is thus repainted around them only, and one with a
    // wide clear margin within that margin.
    [[nodiscard]] std::vector<Rect> paintedParts(const PaintItem& item);

    [[nodiscard]] RasterCache& rasters() { return cache; }
    // How many items have been left out so far, their pictures still being drawn aside.
    [[nodiscard]] int itemsLeftOut() const { return skippedDraws; }

private:
    void flattenInto(PaintList& list, const Scene& scene, const PaintItem& outer, Use use);
    // Tells the cache which visuals the scene holds, down into the groups composed of them.
    void listVisuals(const PaintList& items);
    [[nodiscard]] std::shared_ptr<const Paintable> visualFor(const SceneItem& group);
    // Where an item hides all that is under it: areas of pixels within both.
    struct Cover {
        QRectF box;
        QRect opaque;

        // Asked of many areas for each cover, so kept to plain comparisons.
        [[nodiscard]] bool hides(const QRect& area) const {
            const int right = area.x() + area.width();
            const int bottom = area.y() + area.height();
            return area.x() >= opaque.x() && right <= opaque.x() + opaque.width() && area.y() >= opaque.y() &&
                   bottom <= opaque.y() + opaque.height() && area.x() >= box.left() && right <= box.right() &&
                   area.y() >= box.top() && bottom <= box.bottom();
        }
    };
    struct IndexedCover : Cover {
        std::ptrdiff_t index = 0;
    };
    [[nodiscard]] std::optional<Cover> coverOf(const PaintItem& item, const Matrix& base);
    // The items of `list` that could cover something under them, top first.
    [[nodiscard]] std::vector<IndexedCover> coversIn(const PaintList& list, const Matrix& base);
    // Clips `on` to `area`, and to the item's own clip if it has one.
    static void clipTo(QPainter& on, const PaintItem& item, const Matrix& base, const QRegion& area);
    // Draws a visual that wants no raster afresh.
    void drawShape(QPainter& on, const PaintItem& item, const Matrix& toPixels);
    // What to do for one item, once its raster is at hand.
    struct Stroke {
        const PaintItem* item = nullptr;
        Matrix toPixels;
        // Where it may leave paint, in pixels.
        Rect box;
        // None for a visual that is drawn afresh.
        std::optional<Raster> raster;
        // Copied as it is, rather than stretched.
        bool copied = false;
        // The parts that it reaches into.
        std::vector<QRect> areas;
    };

    void paintInBands(QPainter& on, const std::vector<Stroke>& strokes, std::span<const QRect> areas);
    // Paints the strokes where they meet `band`, or everywhere.
    void paint(QPainter& on, const std::vector<Stroke>& strokes, std::optional<QRect> band);
    // Copies or stretches the raster of a stroke into `area`, which bounds the clip of `on`, in its pixels.
    void drawPicture(QPainter& on, const Stroke& stroke, const QRect& area) const;
    void copy(QPainter& on, const Raster& raster, QPoint at, const QRect& area) const;
    [[nodiscard]] bool copiesRaster(const PaintItem& item, const Matrix& toPixels) const;
    // Null for one still being drawn aside, with none to stand in for it.
    Raster* rasterFor(const PaintItem& item, const Matrix& pose);
    // Gives a group that has no raster yet the raster of the group that it replaces, mended where the two differ, if
    // that raster would serve for `pose`.
    void mendReplaced(const Paintable& paintable, RasterCache::Entry& entry, const Matrix& pose);
    [[nodiscard]] Raster rasterise(const Paintable& paintable, const Matrix& pose);
    // Whether a group or a slow picture has no raster of its own for `pose`.
    [[nodiscard]] bool lacksPicture(const std::shared_ptr<const Paintable>& paintable, const Matrix& pose);
    // Asks for the visual in `pose`, or for the parts of a group in that pose, to be drawn ahead.
    void askAhead(const std::shared_ptr<const Paintable>& paintable, const Matrix& pose, int& asked);
    // Puts the pictures drawn ahead since the last frame among the rasters of their visuals.
    void takeDrawnAhead();
    // The same, scaled down from a raster of the visual at a larger size.
    [[nodiscard]] Raster scaleDown(const Raster& from, const Paintable& paintable, const Matrix& pose);

    RasterCache cache;
    std::vector<std::weak_ptr<const GroupVisual>> groups;
    // Shadowed or greyed groups that the scene held lately, kept for a while after they leave it, as a button greyed
    // for a moment at every word comes back the same.
    struct KeptGroup {
        std::shared_ptr<const GroupVisual> visual;
        std::int64_t firstWanted = 0;
        std::int64_t lastWanted = 0;
    };
    std::vector<KeptGroup> filteredLately;
    Quality quality = Quality::exact;
    int roughDraws = 0;
    // Items left out, their pictures still being drawn aside.
    int skippedDraws = 0;
    class Aside;
    std::unique_ptr<Aside> aside;
    std::exception_ptr failure;
    // Held by the band that draws a shape.
    std::mutex drawingShapes;
};

}  // namespace kz
