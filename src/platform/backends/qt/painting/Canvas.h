#pragma once

#include "platform/backends/qt/painting/ScenePainter.h"

namespace kz {

// Keeps an image up to date with a changing scene, by repainting only where the scene differs from the one before.
class Canvas {
public:
    // Takes the next scene. Returns the parts of an image of this size that `repaint` will change: none for a still
    // one.
    const std::vector<QRect>& update(const Scene& scene, QSize size);
    // `image` must still hold what was painted last.
    void repaint(QImage& image);
    // For when the image has lost its content.
    void invalidate() { stale = true; }

    [[nodiscard]] std::size_t cachedBytes() { return painter.rasters().bytes(); }

private:
    // The pose that the scene asked of an item.
    struct Asked {
        Matrix matrix;
        double alpha = 1;
    };

    [[nodiscard]] std::vector<Asked> holdSlowMotion(PaintList& next) const;
    void damageDifferences(const PaintList& next);
    void addDamage(const Rect& box);

    ScenePainter painter;
    PaintList shown;
    // For each item shown.
    std::vector<Asked> asked;
    QRect area;
    bool stale = true;
    std::vector<QRect> damage;
    std::vector<Rect> rough;
};

}  // namespace kz
