#pragma once

#include "runtime/display/DisplayObject.h"

namespace kz {

class Stage;

// Turns the pointer's presses and moves into events of the display tree, and carries the one dragged object.
class PointerTracker {
public:
    explicit PointerTracker(Stage& stage) : stage(stage) {}

    void press(Point at);
    void move(Point to);
    void release(Point at);
    void scroll(Point at, double delta);
    void leave();
    // Ends a press whose release will never be reported, without a click.
    void interrupt();
    // Lets go of everything it holds, the stage included, and tells nobody: the app is ending.
    void forget();
    // The release of the present press will be no click.
    void cancelClick() { pressed = nullptr; }

    [[nodiscard]] Point position() const { return current; }
    [[nodiscard]] bool isDown() const { return down; }
    // For an app that draws its own pointer.
    bool cursorHidden = false;

    void startDrag(DisplayObject& object, Owner& owner, std::optional<Rect> limits);
    void stopDrag();
    [[nodiscard]] DisplayObject* dragged() const;

private:
    struct Drag;

    DisplayObject& arriveAt(Point point);
    void hover(DisplayObject* target);
    void showCursor() const;
    void send(DisplayObject& target, const char* type, bool bubbles = true) const;

    Stage& stage;
    Point current;
    bool down = false;
    Ref<DisplayObject> pressed;
    // The object under the pointer, then its ancestors.
    std::vector<Ref<DisplayObject>> hovered;
    std::shared_ptr<Drag> drag;
};

}  // namespace kz
