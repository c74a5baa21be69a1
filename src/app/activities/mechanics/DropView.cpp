#include "app/activities/mechanics/DropView.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Bitmap.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

constexpr Seconds idleBeforeReminder = 9s;
// How long after the end of the countdown the first thing to carry may take to be on show.
constexpr Seconds thingsComeWithin = 2s;

}  // namespace

DropView::DropView(Aim aim, Pick pick) : aim(aim), pick(pick) {
    readyToStartShowingItem.add(this, [this] { showHowToCarry(); });
}

void DropView::showHowToCarry() {
    const auto carry = [this](DragHint& hand) {
        const auto carried = thingToCarry();
        if (!carried) return false;
        hand.show(*ui, carried->thing, carried->way, std::nullopt, pictureOf(carried->thing));
        return true;
    };
    // From level 2 the thing named is wanted, and a reminder on another would lead the child astray.
    if (level == 1 && !remindsOfDrag()) remindHowToDrag(idleBeforeReminder, carry);
    // From the next frame, so that a game that shows its own hand as play starts, once it has dealt its things, is
    // left to show it.
    const Seconds until = now() + thingsComeWithin;
    Runtime::current().enterFrame.add(&handWatch, [this, until, carry] {
        if (!isPlaying() || now() > until || showHowToDragByDefault(carry)) handWatch.cancelAll();
    });
}

std::optional<DropView::Carried> DropView::thingToCarry() const {
    // One wholly shown on the screen, to the nearest zone that it fits, so that a child who copies the hand is
    // right; else to the nearest zone.
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    const auto seen = [&](const DisplayObject& shown) {
        const Rect box = shown.stageBounds();
        return shown.isShown() && shown.alpha >= 1 && !box.isEmpty() && box.intersected(screen) == box;
    };
    std::optional<Carried> best;
    bool bestFits = false;
    double bestLength = 0;
    for (const Ref<DisplayObject>& thing : things) {
        if (!seen(*thing)) continue;
        const Point from = ui->globalToLocal(thing->stageBounds().center());
        for (const Ref<DisplayObject>& zone : zones) {
            if (!zone->isOnStage() || zone->stageBounds().isEmpty()) continue;
            const bool fitting = fits(*thing, *zone);
            if (!fitting && !handGoesAnywhere()) continue;
            const Point way = ui->globalToLocal(placeFor(*thing, *zone)) - from;
            const double length = way.length();
            if (best && (bestFits > fitting || (bestFits == fitting && length >= bestLength))) continue;
            best = {thing, way * (1.0 / ResolutionTools::posX(1.0))};
            bestFits = fitting;
            bestLength = length;
        }
    }
    return best;
}

Ref<DisplayObject> DropView::pictureOf(const Ref<DisplayObject>& thing) {
    // At the size at which the screen shows it, so that it is as sharp as the thing itself. A thing turned about, as a
    // vehicle that drives the other way, is drawn as it is in its own units: the hand turns the copy as the thing is.
    const Rect box = thing->localBounds();
    const double scale = std::abs(thing->stageMatrix().a);
    if (box.isEmpty() || scale <= 0) return nullptr;
    BitmapData pixels(static_cast<int>(std::ceil(box.width * scale)), static_cast<int>(std::ceil(box.height * scale)));
    pixels.draw(thing, Matrix::translation({-box.x, -box.y}).then(Matrix::scaling(scale, scale)));
    const auto picture = make<Bitmap>(pixels);
    picture->setScale(1 / scale);
    picture->setPosition(box.topLeft());
    const auto copy = make<Sprite>();
    copy->addChild(picture);
    return copy;
}

std::vector<Rect> DropView::keptClearOfHint() const {
    // What is drawn of them, which leaves out the empty corners of their boxes; a bare zone, all of it.
    std::vector<Rect> kept;
    const std::function<void(const DisplayObject&)> pictures = [&](const DisplayObject& part) {
        if (!part.visible || part.alpha <= 0) return;
        if (dynamic_cast<const Bitmap*>(&part)) return kept.push_back(part.stageBounds());
        if (const auto* sprite = dynamic_cast<const Sprite*>(&part)) {
            for (const auto& child : sprite->children()) pictures(*child);
        }
    };
    for (const auto* shown : {&zones, &things}) {
        for (const Ref<DisplayObject>& thing : *shown) {
            if (!thing->parent() || !thing->visible) continue;
            const std::size_t before = kept.size();
            pictures(*thing);
            if (kept.size() == before) kept.push_back(thing->stageBounds());
        }
    }
    return kept;
}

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
    stand = standIn(thing);
    if (stand) {
        if (!stand->parent()) ui->addChild(stand);
        stand->setPosition(stand->parent()->pointer() + stand->position());
        // What lies under the finger is what the stand-in is over.
        stand->touchable = false;
        if (auto* holder = dynamic_cast<Sprite*>(stand.get())) holder->touchChildren = false;
        showPressed(thing, false);
        pressed = thing;
    } else {
        thing.parent()->addChild(thing);
    }
    const Ref<DisplayObject> carried = stand ? stand : Ref<DisplayObject>(thing);
    drag.begin(carried, {
                            .moved = [this, carried] { hover(zoneUnder(*carried)); },
                            .dropped = [this, &thing] { drop(thing); },
                            .cancelled = [this] { endDrag(); },
                        });
    pickedUp(thing);
}

void DropView::drop(DisplayObject& thing) {
    const Ref<DisplayObject> zone = hovered;
    // A thing whose stand-in was carried may have left the scene meanwhile, and be held by nothing else.
    const Ref<DisplayObject> kept = thing;
    // Where it was let go: the stand-in's place, when one was carried.
    dropped = (stand ? *stand : thing).stageBounds();
    endDrag();
    drag.putBack();
    if (!takesDrops()) return;
    if (!zone) return droppedOutside(thing);
    fits(thing, *zone) ? droppedRight(thing, *zone) : droppedWrong(thing, *zone);
}

void DropView::endDrag() {
    hover(nullptr);
    // The thing shows again before it is judged, which may take it away.
    if (const auto copy = std::exchange(stand, nullptr)) copy->removeFromParent();
    if (const auto thing = std::exchange(pressed, nullptr)) showPressed(*thing, true);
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
    const auto distance = [&](const Ref<DisplayObject>& zone) { return (middleOf(*zone) - finger).length(); };
    const Ref<DisplayObject> part = reach(thing);
    const auto reaches = [&](const DisplayObject& zone) {
        switch (aim) {
            case Aim::thing: return zone.hitTestObject(part);
            case Aim::pointer: return zone.hitTestPoint(finger);
            case Aim::drawing: return zone.drawsAt(finger);
        }
        return false;
    };
    for (const auto& zone : zones) {
        const bool reached = reaches(*zone);
        if (reached && pick == Pick::first) return zone;
        if (reached && (!nearest || distance(zone) < distance(nearest))) nearest = zone;
    }
    return nearest;
}

}  // namespace kz
