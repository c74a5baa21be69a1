/*
 * Holds a drag back until the pointer has left the spot and every rival swipe has failed, then
 * reports its travel in steps.
 */
#include "runtime/input/TransformGesture.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace kz {

void TransformGesture::onMove() {
    if (!dragging) {
        std::erase_if(rivals, [](const auto& swipe) { return swipe->isClosed(); });
        if (!hasLeftTheSpot() || !std::ranges::all_of(rivals, [](const auto& swipe) { return swipe->hasFailed(); }))
            return;
        dragging = true;
        stage().pointerTracker().cancelClick();
        began.dispatch();
    }
    // Travel counts from the press: after 5 and then 12 pixels, the second change is 7.
    const Point offset = travel() - std::exchange(reported, travel());
    if (!isClosed()) changed.dispatch(offset);
}

void TransformGesture::onRelease() {
    if (std::exchange(dragging, false)) ended.dispatch();
}

}  // namespace kz
