#include "app/activities/mechanics/DropView.h"

#include <algorithm>

#include "runtime/display/Stage.h"

namespace kz {

void DropView::offer(const Ref<DisplayObject>& thing) {
    things.push_back(thing);
    thing->handCursor = true;
    thing->on(Event::pointerDown).add(this, [this, pressed = thing.get()] { pickUp(*pressed); });
}

void DropView::withdraw(const Ref<DisplayObject>& thing) {
    const Ref<DisplayObject> gone = *thing;
    if (drag.carried() == gone) drag.cancel();
    std::erase(things, gone);
    gone->handCursor = false;
    gone->on(Event::pointerDown).remove(this);
}

void DropView::withdrawAll() {
    while (!things.empty()) withdraw(things.back());
}

void DropView::pickUp(DisplayObject& thing) {
    thing.parent()->addChild(thing);
    drag.begin(thing, {
                          .moved = [this, &thing] { hover(zoneUnder(thing)); },
                          .dropped = [this, &thing] { drop(thing); },
                          .cancelled = [this] { endDrag(); },
                      });
    pickedUp(thing);
}

void DropView::drop(DisplayObject& thing) {
    const Ref<DisplayObject> zone = hovered;
    dropped = thing.stageBounds();
    endDrag();
    drag.putBack();
    if (!takesDrops()) return;
    if (!zone) return droppedOutside(thing);
    fits(thing, *zone) ? droppedRight(thing, *zone) : droppedWrong(thing, *zone);
}

void DropView::endDrag() {
    hover(nullptr);
    letGo();
}

void DropView::hover(const Ref<DisplayObject>& zone) {
    if (zone == hovered) return;
    if (const auto left = std::exchange(hovered, zone)) hoverChanged(*left, false);
    if (hovered) hoverChanged(*hovered, true);
}

Ref<DisplayObject> DropView::zoneUnder(DisplayObject& thing) const {
    const Point finger = stage().pointerPosition();
    Ref<DisplayObject> nearest;
    const auto distance = [&](const Ref<DisplayObject>& zone) {
        return (zone->stageBounds().center() - finger).length();
    };
    for (const auto& zone : zones) {
        const bool reached = aim == Aim::thing ? zone->hitTestObject(thing) : zone->hitTestPoint(finger);
        if (reached && (!nearest || distance(zone) < distance(nearest))) nearest = zone;
    }
    return nearest;
}

}  // namespace kz
