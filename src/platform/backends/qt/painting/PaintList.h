#pragma once

#include "platform/backends/qt/painting/Paintable.h"

namespace kz {

// One thing to paint, with all that it inherited from the groups around it.
struct PaintItem {
    std::shared_ptr<const Paintable> paintable;
    Matrix matrix;
    double alpha = 1;
    std::optional<Rect> clip;
    // Where it may leave paint.
    Rect box;
    // Moved by the scene in this frame, by less than a pixel: it moves slowly, and may be drawn at a pose that is a
    // little behind.
    bool drifting = false;
    // Not moved by the scene since the frame before, but shown until now in a pose that was a little behind.
    bool stopped = false;
    // Not shown in the frame before, or shown much smaller: it is as likely to stay where it now shows as to move on.
    bool appeared = false;
    // How many frames in a row have shown it before this one, counted up to two: one that has just come into the
    // scene, composed group or not, is looked at more closely.
    int shownBefore = 0;
};

// A scene made flat, bottom first. Only the groups that must be composed by themselves remain, each as one item.
using PaintList = std::vector<PaintItem>;

// How many pixels apart two transforms put the furthest corner of `bounds`.
inline double distance(const Matrix& one, const Matrix& other, const Rect& bounds) {
    double furthest = 0;
    for (const Point corner : {bounds.topLeft(), Point{bounds.right(), bounds.y}, Point{bounds.x, bounds.bottom()},
                               Point{bounds.right(), bounds.bottom()}}) {
        furthest = std::max(furthest, (one.map(corner) - other.map(corner)).length());
    }
    return furthest;
}

inline qint64 pixelsIn(const QRect& area) {
    return static_cast<qint64>(area.width()) * area.height();
}

// How far smoothing, or moving onto the pixel grid, can spread an item's paint beyond its box.
inline constexpr double spilledPixels = 3;

// The whole pixels of `area` that something in `box` can touch once it is smoothed or moved onto the pixel grid.
inline QRect pixelsUnder(const Rect& box, const QRect& area) {
    const Rect inside = box.grown(spilledPixels).intersected(fromQt(area));
    return inside.isEmpty() ? QRect() : toQt(inside).toAlignedRect() & area;
}

}  // namespace kz
