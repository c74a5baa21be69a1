/*
 * Judges a press by its travel along the axis, its travel across it and its duration. Only a press
 * in the state `possible` is judged; a recognised one keeps its state until the release.
 */
#include "runtime/input/SwipeGesture.h"

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// In pixels of an ordinary screen.
constexpr double shortestSwipe = 24;

}  // namespace

bool SwipeGesture::hasFailed() const {
    return isClosed() || state == State::failed || (state == State::possible && now() > deadline);
}

void SwipeGesture::onPress() {
    state = State::possible;
    deadline = now() + maxDuration;
}

void SwipeGesture::onMove() {
    if (state != State::possible || !hasLeftTheSpot()) return;
    const Point offset = travel();
    const double along = std::abs(direction == Direction::horizontal ? offset.x : offset.y);
    const double across = std::abs(direction == Direction::horizontal ? offset.y : offset.x);
    // 30 pixels across and 25 along fail for good, even if the pointer straightens out later;
    // equal distances pass.
    if (hasFailed() || across > along) {
        state = State::failed;
    } else if (along >= shortestSwipe * platform().window->pixelRatio()) {
        state = State::recognized;
        stage().pointerTracker().cancelClick();
        recognized.dispatch({start(), offset});
    }
}

void SwipeGesture::onRelease() {
    // The release may complete the stroke, so the travel is judged once more before the state is
    // closed.
    onMove();
    state = State::failed;
}

}  // namespace kz
