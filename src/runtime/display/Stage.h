#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/input/PointerTracker.h"

namespace kz {

// The root of the display tree, in device pixels. It is the pointer's target where nothing else is.
class Stage : public Sprite {
public:
    Stage();

    [[nodiscard]] Size size() const { return stageSize; }
    // Painted under everything else, and never touched.
    [[nodiscard]] Sprite& videoPlane() { return *video; }
    [[nodiscard]] Scene scene() const;

    [[nodiscard]] Point pointerPosition() const { return tracker.position(); }
    [[nodiscard]] bool isPointerDown() const { return tracker.isDown(); }
    [[nodiscard]] PointerTracker& pointerTracker() { return tracker; }
    // What a touch at this point would have as its target.
    [[nodiscard]] DisplayObject& targetAt(Point point);

    // The object that takes the keys, if any. It loses the focus when it leaves the stage.
    [[nodiscard]] const Ref<DisplayObject>& focus() const { return focused; }
    void setFocus(const Ref<DisplayObject>& object);

    void handle(const WindowEvent& event);

    Signal<> resized;
    Signal<> pointerLeft;

private:
    Size stageSize;
    Ref<Sprite> video = make<Sprite>();
    Ref<DisplayObject> focused;
    Owner focusWatch;
    PointerTracker tracker{*this};
};

Stage& stage();

}  // namespace kz
