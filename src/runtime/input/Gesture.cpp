/*
 * Follows a press on an object until its release, wherever on the stage the pointer goes. The
 * listeners for moves and the release live in pressScope, which is emptied at each press and
 * release.
 */
#include "runtime/input/Gesture.h"

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// In pixels of an ordinary screen.
constexpr double tapWobble = 10;

}  // namespace

void listenFirst(DisplayObject& object, const char* type, Owner* owner,
                 const std::function<void(const Event&)>& listener) {
    object.onCapture(type).add(owner, listener);
    // Capture serves events aimed at something inside the object, and this listener those aimed at
    // the object itself. Without the check, bubbling events would be heard twice.
    object.on(type).add(owner, [listener](const Event& event) {
        if (event.target == event.currentTarget) listener(event);
    });
}

Gesture::Gesture(DisplayObject& target) {
    listenFirst(target, Event::pointerDown, this, [this](const Event& event) { press(event); });
}

void Gesture::dispose() {
    close();
    pressScope.close();
}

Point Gesture::travel() const {
    return stage().pointerPosition() - pressedAt;
}

bool Gesture::hasLeftTheSpot() const {
    // At a pixel ratio of 2 the pointer may stray 20 stage pixels, and only beyond that has it
    // left.
    return travel().length() > tapWobble * platform().window->pixelRatio();
}

void Gesture::press(const Event& event) {
    pressedAt = event.position;
    pressScope.cancelAll();
    listenFirst(stage(), Event::pointerMove, &pressScope, [this](const Event&) { onMove(); });
    listenFirst(stage(), Event::pointerUp, &pressScope, [this](const Event&) {
        pressScope.cancelAll();
        onRelease();
    });
    onPress();
}

}  // namespace kz
