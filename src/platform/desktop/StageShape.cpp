#include "platform/desktop/StageShape.h"

#include <algorithm>
#include <cmath>

namespace kz {
namespace {

// Long side to short side.
constexpr double tabletShape = 4.0 / 3;
constexpr double phoneShape = 16.0 / 9;
constexpr double longPhoneShape = 19.5 / 9;

}  // namespace

Rect stageWithin(Size window, Orientation orientation) {
    const double width = std::max(window.width, 1);
    const double height = std::max(window.height, 1);
    const double shape = width / height;
    // On a wide window a portrait stage is a phone's: the portrait screens are drawn smaller on a tablet's.
    const double wanted = orientation == Orientation::landscape ? std::clamp(shape, tabletShape, longPhoneShape)
                          : shape > 1                           ? 1 / phoneShape
                                      : std::clamp(shape, 1 / longPhoneShape, 1 / tabletShape);
    const double stageWidth = std::clamp(std::round(height * wanted), 1.0, width);
    const double stageHeight = std::clamp(std::round(width / wanted), 1.0, height);
    return {std::floor((width - stageWidth) / 2), std::floor((height - stageHeight) / 2), stageWidth, stageHeight};
}

}  // namespace kz
