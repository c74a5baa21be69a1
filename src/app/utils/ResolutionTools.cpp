/*
 * Converts between stage pixels, design units and main view units. A stage pixel becomes a view
 * unit by adding the landscape centre offset and dividing by the view's scale, a step that align,
 * center, seenSpan and the pointer functions share. They read the metrics in Constants at each
 * call, so setDisplayConstants has to run before them.
 */
#include "app/utils/ResolutionTools.h"

#include "app/model/constants/Constants.h"
#include "runtime/display/Stage.h"

namespace kz::ResolutionTools {

using namespace Constants;

int posX(double x) {
    // Cutting first makes 10.7 give 20 on a retina display, not 21.
    return toInt(toInt(x) * (RETINA_AVAILABLE ? 2.0 : 1.0));
}

int posY(double y) {
    return posX(y);
}

Point pos(Point design) {
    return {1.0 * posX(design.x), 1.0 * posY(design.y)};
}

void align(const Ref<DisplayObject>& object, Side side, int distance) {
    constexpr int largeTabletWidth = 2048;
    if (STAGE_WIDTH == largeTabletWidth) distance *= 2;
    const double scale = MAIN_VIEW_SCALE_FACTOR;
    switch (side) {
        case TOP: object->y = (distance + LANDSCAPE_CENTER_OFFSET.y) / scale; break;
        case BOTTOM:
            // With a stage 768 high, distance 10, offset 16 and scale 0.5, the object's lower edge
            // lands at 1548.
            object->y = (STAGE_HEIGHT - distance + LANDSCAPE_CENTER_OFFSET.y) / scale - object->height();
            break;
        case LEFT: object->x = (distance + LANDSCAPE_CENTER_OFFSET.x) / scale; break;
        case RIGHT: object->x = (STAGE_REAL.x - distance + LANDSCAPE_CENTER_OFFSET.x) / scale - object->width(); break;
    }
}

void center(const Ref<DisplayObject>& object) {
    object->x = toInt((STAGE_REAL.x / 2 + LANDSCAPE_CENTER_OFFSET.x) / MAIN_VIEW_SCALE_FACTOR - object->width() / 2);
    object->y = toInt((STAGE_REAL.y / 2 + LANDSCAPE_CENTER_OFFSET.y) / MAIN_VIEW_SCALE_FACTOR - object->height() / 2);
}

double sideInset() {
    const double offset = LANDSCAPE_CENTER_OFFSET.x;
    return offset < IPHONEX_FORMAT_GAP ? posX(IPHONEX_FORMAT_GAP) - offset : 0;
}

std::pair<double, double> seenSpan() {
    // Reads the design-to-view factor back from posX: 2 with retina, 1 without.
    const double unit = posX(1000) / 1000.0;
    const double left = LANDSCAPE_CENTER_OFFSET.x / MAIN_VIEW_SCALE_FACTOR;
    const double right = (STAGE_REAL.x + LANDSCAPE_CENTER_OFFSET.x) / MAIN_VIEW_SCALE_FACTOR;
    const double gap = posX(IPHONEX_FORMAT_GAP);
    return {(left - gap) / unit, (right - gap) / unit};
}

int mouseX() {
    return toInt((LANDSCAPE_CENTER_OFFSET.x + stage().pointerPosition().x) / MAIN_VIEW_SCALE_FACTOR);
}

int mouseY() {
    return toInt((LANDSCAPE_CENTER_OFFSET.y + stage().pointerPosition().y) / MAIN_VIEW_SCALE_FACTOR);
}

}  // namespace kz::ResolutionTools
