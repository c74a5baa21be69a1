#pragma once

#include "runtime/input/SwipeGesture.h"

namespace kz {

// A drag that scrolls or moves something. A press that becomes one is no click.
class TransformGesture : public Gesture {
public:
    explicit TransformGesture(DisplayObject& target) : Gesture(target) {}

    // The drag begins only once that swipe has failed, and not at all when it is recognised.
    void requireGestureToFail(const Ref<SwipeGesture>& swipe) { rivals.push_back(swipe); }

    Signal<> began;
    // With the offset since the last change, in stage pixels. The first one follows `began` at once.
    Signal<Point> changed;
    Signal<> ended;

private:
    void onPress() override { reported = {}; }
    void onMove() override;
    void onRelease() override;

    std::vector<Ref<SwipeGesture>> rivals;
    Point reported;
    bool dragging = false;
};

}  // namespace kz
