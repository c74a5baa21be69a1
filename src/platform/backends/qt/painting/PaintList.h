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

    bool operator==(const PaintItem&) const = default;
};

// A scene made flat, bottom first. Only the groups that must be composed by themselves remain, each as one item.
using PaintList = std::vector<PaintItem>;

// The whole pixels of `area` that something in `box` can touch once it is smoothed or moved onto the pixel grid.
inline QRect pixelsUnder(const Rect& box, const QRect& area) {
    constexpr double spill = 3;
    const Rect inside = box.grown(spill).intersected(fromQt(area));
    return inside.isEmpty() ? QRect() : toQt(inside).toAlignedRect() & area;
}

}  // namespace kz
