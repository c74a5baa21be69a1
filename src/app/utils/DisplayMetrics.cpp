#include "app/utils/DisplayMetrics.h"

#include <algorithm>
#include <cmath>

#include "app/model/constants/Constants.h"
#include "app/utils/Misc.h"

namespace kz {

void setDisplayConstants(Size stage, const SafeAreaInsets& insets, double pixelRatio) {
    using namespace Constants;
    CUTOUT = insets;
    ASPECT_RATIO = getAspectRatio(stage);
    STAGE_WIDTH = stage.width;
    STAGE_HEIGHT = stage.height;
    STAGE_REAL = {1.0 * stage.width, 1.0 * stage.height};
    STAGE_W_CUTOUT = toInt(stage.width - insets.left - insets.right);
    STAGE_H_CUTOUT = toInt(stage.height - insets.top - insets.bottom);
    PIXEL_SCALE = pixelRatio;

    const double width = std::max(1, CALCULATE_SCALE_WITH_CUTOUT ? STAGE_W_CUTOUT : STAGE_WIDTH);
    const double height = std::max(1, CALCULATE_SCALE_WITH_CUTOUT ? STAGE_H_CUTOUT : STAGE_HEIGHT);
    const double landscape = height / REFERENCE_LANDSCAPE_HEIGHT;
    // A phone shows the portrait design's own width, a tablet half as much again.
    const double phone = width / REFERENCE_PORTRAIT_WIDTH;
    SCREEN_RATIO_FACTOR = Misc::Map(width / height, 0.5, 0.75);
    const double portrait = Misc::Map(SCREEN_RATIO_FACTOR, 0.5, 0.75, phone, phone / 1.5);

    // Rounded up, so that the canvas always covers the screen. The canvas is centred at the scale it is drawn at:
    // centred at the exact one, a 19.5:9 screen would lose 26 pixels on the right and 12 at the bottom.
    const auto drawnAt = [](double scale) { return std::ceil(scale * 100) / 100; };
    LANDSCAPE_CENTER_OFFSET =
        (Point{REFERENCE_LANDSCAPE_WIDTH, REFERENCE_LANDSCAPE_HEIGHT} * drawnAt(landscape) - STAGE_REAL) * 0.5;
    PORTRAIT_CENTER_OFFSET =
        (Point{REFERENCE_PORTRAIT_WIDTH, REFERENCE_PORTRAIT_HEIGHT} * drawnAt(portrait) - STAGE_REAL) * 0.5;
    MAIN_VIEW_SCALE_FACTOR = drawnAt(ASPECT_RATIO == Orientation::portrait ? portrait : landscape);
}

}  // namespace kz
