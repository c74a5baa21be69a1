#pragma once

#include "platform/backends/qt/painting/ScenePainter.h"

namespace kz {

// Keeps an image up to date with a changing scene, by repainting only where the scene differs from the one before.
class Canvas {
public:
    enum class Pace {
        // Each frame that changes is painted, as a film needs.
        everyFrame,
        // A frame in which things only move or fade a little is left for the next, which is painted whatever happens:
        // what drifts, sways or fades slowly is painted half as often. What appears, goes, or moves or fades fast is
        // painted at once.
        easy,
    };

    explicit Canvas(Pace pace = Pace::everyFrame) : pace(pace) {}

    // From the next frame on.
    void setPace(Pace next) { pace = next; }
    // As a window does: see `ScenePainter::drawSlowPicturesAside`.
    void drawSlowPicturesAside() { painter.drawSlowPicturesAside(); }

    // Takes the next scene. Returns the parts of an image of this size that `repaint` will change: none for a still
    // one.
    const std::vector<QRect>& update(const Scene& scene, QSize size);
    // `image` must still hold what was painted last.
    void repaint(QImage& image);
    // For when the image has lost its content.
    void invalidate() { stale = true; }

    [[nodiscard]] std::size_t cachedBytes() { return painter.rasters().bytes(); }
    // How far, in pixels, the item that moved furthest moved since the scene before; 0 for a frame left unpainted.
    [[nodiscard]] double furthestMove() const { return furthest; }
    // Whether the last frame painted held the items shown before, in the same order, only moved or faded: nothing
    // came, went or changed its picture, as a film's frame does.
    [[nodiscard]] bool onlyMovedOrFaded() const { return sameItems; }

private:
    // The pose that the scene asked of an item.
    struct Asked {
        Matrix matrix;
        double alpha = 1;
    };

    [[nodiscard]] std::vector<Asked> holdSlowMotion(PaintList& next);
    // Whether the next scene holds the items shown, in the same order, whatever their poses.
    [[nodiscard]] bool holdsTheItemsShown(const PaintList& next) const;
    // The same, none moved or faded more than a little.
    [[nodiscard]] bool onlyMovesALittle(const PaintList& next) const;
    void damageDifferences(const PaintList& next);
    void addDamage(const Rect& box);

    Pace pace;
    ScenePainter painter;
    PaintList shown;
    // For each item shown.
    std::vector<Asked> asked;
    QRect area;
    bool stale = true;
    double furthest = 0;
    bool sameItems = false;
    // The last frame was left unpainted.
    bool skipped = false;
    std::vector<QRect> damage;
    std::vector<Rect> rough;
};

}  // namespace kz
