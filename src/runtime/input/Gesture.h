#pragma once

#include "runtime/display/DisplayObject.h"

namespace kz {

// Hears an event at an object or inside it, before anything inside can stop it.
void listenFirst(DisplayObject& object, const char* type, Owner* owner,
                 const std::function<void(const Event&)>& listener);

// Follows each press that begins on a display object or inside it, wherever the pointer goes afterwards. It works for
// as long as it is held and not disposed.
class Gesture : public Object {
public:
    void dispose();

protected:
    explicit Gesture(DisplayObject& target);

    virtual void onPress() = 0;
    virtual void onMove() = 0;
    virtual void onRelease() = 0;

    // In stage pixels.
    [[nodiscard]] Point start() const { return pressedAt; }
    [[nodiscard]] Point travel() const;
    // Whether the pointer has gone further than a finger wobbles during a tap.
    [[nodiscard]] bool hasLeftTheSpot() const;

private:
    void press(const Event& event);

    Point pressedAt;
    Owner pressScope;
};

}  // namespace kz
