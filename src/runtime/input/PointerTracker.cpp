/*
 * Presses, moves, releases and wheel turns go through arriveAt(), which moves the dragged object
 * first, then finds the target, updates the hovered path and sets the cursor; their own event is
 * sent after that. A click needs press and release to land on the same object, which `pressed`
 * remembers in between. An interrupted press ends with a pointerUp at the stage instead.
 */
#include "runtime/input/PointerTracker.h"

#include <algorithm>

#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {

struct PointerTracker::Drag : Link {
    Ref<DisplayObject> object;
    // From the pointer to the object's origin, on the stage, so that it holds under any parent.
    Point grip;
    std::optional<Rect> limits;

    void follow(Point pointer) const {
        if (!object || !object->parent()) return;
        // The limits apply in the parent's coordinates, after the conversion. With a grip of (-10,
        // -10), a pointer at (200, 100) puts the origin at (190, 90) on the stage.
        const Point wanted = object->parent()->globalToLocal(pointer + grip);
        object->setPosition(limits ? limits->clamp(wanted) : wanted);
    }
    void release() override { object = nullptr; }
};

void PointerTracker::press(Point at) {
    // A second press without a release in between first ends the earlier one, so that listeners
    // still hear a pointerUp for it.
    if (down) interrupt();
    down = true;
    pressed = arriveAt(at);
    send(*pressed, Event::pointerDown);
}

void PointerTracker::move(Point to) {
    send(arriveAt(to), Event::pointerMove);
}

void PointerTracker::release(Point at) {
    if (!down) return;
    DisplayObject& target = arriveAt(at);
    down = false;
    send(target, Event::pointerUp);
    // Read only after pointerUp was sent, so that its listeners can still call cancelClick(). They
    // may also have taken the target off the stage.
    const bool clicked = std::exchange(pressed, nullptr) == &target;
    if (clicked && target.isOnStage()) send(target, Event::click);
}

void PointerTracker::scroll(Point at, double delta) {
    arriveAt(at).dispatchEvent({.type = Event::wheel, .bubbles = true, .position = at, .wheelDelta = delta});
}

void PointerTracker::leave() {
    if (!down) hover(nullptr);
}

void PointerTracker::interrupt() {
    pressed = nullptr;
    if (std::exchange(down, false)) send(stage, Event::pointerUp);
}

void PointerTracker::forget() {
    down = false;
    pressed = nullptr;
    hovered.clear();
    drag = nullptr;
}

void PointerTracker::startDrag(DisplayObject& object, Owner& owner, std::optional<Rect> limits) {
    drag = std::make_shared<Drag>();
    drag->object = object;
    drag->grip = object.localToGlobal({}) - current;
    drag->limits = limits;
    owner.adopt(drag);
}

void PointerTracker::stopDrag() {
    drag = nullptr;
}

DisplayObject* PointerTracker::dragged() const {
    return drag ? drag->object.get() : nullptr;
}

DisplayObject& PointerTracker::arriveAt(Point point) {
    current = point;
    if (drag) drag->follow(point);
    DisplayObject& target = stage.targetAt(point);
    hover(&target);
    showCursor();
    return target;
}

void PointerTracker::hover(DisplayObject* target) {
    std::vector<Ref<DisplayObject>> entered;
    for (DisplayObject* object = target; object; object = object->parent()) entered.emplace_back(object);
    if (entered == hovered) return;
    // Replaced before any event goes out, so that a listener that causes another hover() compares
    // with the new path.
    const auto left = std::exchange(hovered, entered);
    const auto lacks = [](const auto& list, const auto& object) {
        return std::find(list.begin(), list.end(), object) == list.end();
    };

    // From A to its sibling B in a panel: pointerOut and rollOut at A, then rollOver and
    // pointerOver at B. The panel is in both lists and gets no roll event. Objects are left from
    // the inside outwards and entered from the outside inwards.
    if (!left.empty()) send(*left.front(), Event::pointerOut);
    for (const auto& object : left) {
        if (lacks(entered, object)) send(*object, Event::rollOut, false);
    }
    for (auto object = entered.rbegin(); object != entered.rend(); ++object) {
        if (lacks(left, *object)) send(**object, Event::rollOver, false);
    }
    if (target) send(*target, Event::pointerOver);
}

void PointerTracker::showCursor() const {
    if (!platform().window) return;
    using Cursor = Window::Cursor;
    const bool hand = std::ranges::any_of(hovered, [](const auto& object) { return object->handCursor; });
    platform().window->setCursor(cursorHidden ? Cursor::hidden : hand ? Cursor::hand : Cursor::arrow);
}

void PointerTracker::send(DisplayObject& target, const char* type, bool bubbles) const {
    target.dispatchEvent({.type = type, .bubbles = bubbles, .position = current});
}

}  // namespace kz
