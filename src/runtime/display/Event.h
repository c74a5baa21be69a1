#pragma once

#include <string>

#include "platform/Window.h"

namespace kz {

class DisplayObject;

// Something that happened to a display object. It is captured on the way down from the stage to its target and, if it
// bubbles, heard again on the way up. Clips' frame events are events whose type is the name that the art gives them.
struct Event {
    // These bubble. A click is a press and a release on the same target.
    static constexpr const char* pointerDown = "pointerDown";
    static constexpr const char* pointerMove = "pointerMove";
    static constexpr const char* pointerUp = "pointerUp";
    static constexpr const char* click = "click";
    static constexpr const char* pointerOver = "pointerOver";
    static constexpr const char* pointerOut = "pointerOut";
    static constexpr const char* wheel = "wheel";
    // These go to the stage's focus, else to the stage, and bubble.
    static constexpr const char* keyDown = "keyDown";
    static constexpr const char* keyUp = "keyUp";
    static constexpr const char* textInput = "textInput";
    static constexpr const char* focusIn = "focusIn";
    static constexpr const char* focusOut = "focusOut";
    // These do not bubble. Roll events tell an object that the pointer entered or left it and its children as a whole.
    static constexpr const char* rollOver = "rollOver";
    static constexpr const char* rollOut = "rollOut";
    static constexpr const char* addedToStage = "addedToStage";
    static constexpr const char* removedFromStage = "removedFromStage";

    std::string type;
    bool bubbles = false;

    // The pointer, in stage pixels.
    Point position;
    double wheelDelta = 0;
    Key key = Key::other;
    bool shift = false;
    std::string text;

    DisplayObject* target = nullptr;
    // The object whose listener is running.
    DisplayObject* currentTarget = nullptr;

    // No further object hears the event.
    void stopPropagation() { stopped = true; }
    // Nor do this object's remaining listeners.
    void stopImmediatePropagation() { stopped = stoppedAtOnce = true; }

    bool stopped = false;
    bool stoppedAtOnce = false;
};

}  // namespace kz
