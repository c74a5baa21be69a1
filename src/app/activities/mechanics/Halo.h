#pragma once

#include "app/utils/ResolutionTools.h"

namespace kz {

// The white rim around what a dragged thing would be dropped on. Its width is in design units.
inline Filter halo(int width, double alpha) {
    return {.color = 0xFFFFFF, .alpha = alpha, .blur = 1.0 * ResolutionTools::posX(width), .strength = 10};
}

}  // namespace kz
