#pragma once

#include "runtime/input/Gesture.h"

namespace kz {

// A quick stroke along one axis. A press that becomes a swipe is no click.
class SwipeGesture : public Gesture {
public:
    enum class Direction { horizontal, vertical };

    // In stage pixels.
    struct Swipe {
        // Where the stroke began.
        Point location;
        Point offset;
    };

    SwipeGesture(DisplayObject& target, Direction direction, Seconds maxDuration)
        : Gesture(target), direction(direction), maxDuration(maxDuration) {}

    // Whether the latest press can no longer become a swipe.
    [[nodiscard]] bool hasFailed() const;

    Signal<Swipe> recognized;

private:
    enum class State { possible, recognized, failed };

    void onPress() override;
    void onMove() override;
    void onRelease() override;

    Direction direction;
    Seconds maxDuration;
    Seconds deadline{};
    State state = State::failed;
};

}  // namespace kz
