#pragma once

#include "pack/build/Cache.h"
#include "platform/Geometry.h"

namespace kz::pack {

// The app paints SVG with Qt, which knows only a part of it. librsvg knows all, and is the judge.
class Rasterizer {
public:
    explicit Rasterizer(const Cache& cache) : cache(cache) {}

    // Whether the app would show this SVG, of about this shape, as it is meant to look.
    [[nodiscard]] bool appCanPaint(const Bytes& svg, Point shape) const;
    // Whether this SVG paints anything in the outer `share` of its width and height, on any side.
    [[nodiscard]] bool paintsBorder(const Bytes& svg, double share) const;
    // A PNG of that shape whose longer side has that many pixels.
    [[nodiscard]] Bytes png(const Bytes& svg, Point shape, int longSide) const;

private:
    const Cache& cache;
};

}  // namespace kz::pack
