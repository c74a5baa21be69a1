#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// Makes a rounded slab this wide, about its origin, without distorting its corners. The art has the end pieces `left`
// and `right` and the straight `middle` over them, each centred on its own origin.
inline void stretchSlicedArt(const Sprite& art, double width) {
    const double between = std::max(1.0, width - art.child("left").width());
    art.child("left").x = -between / 2;
    art.child("right").x = between / 2;
    MovieClip& middle = art.child("middle");
    middle.scaleX = between / middle.localBounds().width;
}

}  // namespace kz
