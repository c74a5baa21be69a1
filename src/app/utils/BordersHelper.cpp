/*
 * Converts the stage's safe-area insets into a container's space, and remembers them so that a new
 * space can be applied at once.
 */
#include "app/utils/BordersHelper.h"

namespace kz {

void BordersHelper::setSpace(const DisplayObject* container) {
    space = container;
    if (lastInsets) onRelayout(*lastInsets);
}

void BordersHelper::onRelayout(const SafeAreaInsets& stageInsets) {
    // Off the stage, the previous borders and insets are kept.
    if (space && !space->isOnStage()) return;
    const Matrix toSpace = space ? space->stageMatrix().inverted() : Matrix{};
    const Point start = toSpace.map({stageInsets.left, stageInsets.top});
    const Point end = toSpace.map({stageInsets.right, stageInsets.bottom});
    converted.set(start.x, end.x, start.y, end.y);
    lastInsets = stageInsets;
}

}  // namespace kz
