/*
 * Turns a press and its release into one click. A pointerDown shrinks the clip and starts
 * listening for pointerUp on the stage; the release restores the look and dispatches the click. A
 * click that did not come from `sendClick` is stopped at the button. `presses` holds the listener
 * that starts a tap, `releases` the one that ends it.
 */
#include "app/sprites/Button.h"

#include "app/model/constants/Constants.h"
#include "runtime/display/Shape.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

constexpr double pressedScale = 0.9;
constexpr double zoneMargin = 20;
// A warm grey, laid over the button's own shape: what lies behind stays hidden.
constexpr Filter greyVeil{.color = 0xCBC5BD, .alpha = 0.62, .blur = 0, .strength = 1, .distance = 0, .over = true};

}  // namespace

void greyOut(DisplayObject& control, bool greyed) {
    // Removing the veil first keeps repeated calls from laying it twice.
    std::erase(control.filters, greyVeil);
    if (greyed) control.filters.push_back(greyVeil);
}

Button::Button(const ClipSource& source) : MovieClip(source) {
    handCursor = true;
    touchChildren = false;
    listenForPresses();
    // Added in the constructor, so it runs ahead of the listeners that the button's users add
    // later and can stop a click before it reaches them.
    on(Event::click).add(this, [this](Event& click) {
        if (!std::exchange(authorizeClick, false)) click.stopImmediatePropagation();
    });
    on(Event::addedToStage).addOnce(this, &Button::arrive);
    on(Event::removedFromStage).add(this, [this] {
        // The flag covers one removal: reading it clears it.
        if (std::exchange(nextRemovedFromStageDisabled, false)) return;
        // Returning to the stage does not restore this listener; `activate` does.
        presses.cancelAll();
        up();
    });
}

void Button::arrive() {
    showLanguage();
    if (!activeZoneEnabled) return;
    const auto zone = make<Shape>();
    zone->beginFill(0xFF0000, 0).drawRect(localBounds().grown(zoneMargin));
    activeZone = zone;
    addChildAt(zone, 0);
}

void Button::showLanguage() {
    if (hasLabel(Constants::I18NLANGUAGE)) gotoAndStop(Constants::I18NLANGUAGE);
}

void Button::listenForPresses() {
    presses.cancelAll();
    on(Event::pointerDown).add(&presses, [this] { down(); });
}

void Button::activate() {
    touchable = handCursor = activated = true;
    greyOut(*this, false);
    listenForPresses();
    gotoAndStop(1);
    showLanguage();
}

void Button::inactivate() {
    touchable = handCursor = activated = false;
    greyOut(*this, true);
    presses.cancelAll();
    up();
}

void Button::gotoLabel(std::string_view label, bool disableMouse) {
    presses.cancelAll();
    up();
    gotoAndStop(label);
    if (disableMouse) touchable = handCursor = false;
}

void Button::disableEffect() {
    presses.cancelAll();
    up();
    on(Event::pointerUp).add(&presses, [this] { sendClick(); });
}

void Button::disableActiveZone() {
    activeZoneEnabled = false;
    removeChild(std::exchange(activeZone, nullptr));
}

Rect Button::artBounds() const {
    return localBounds().grown(contains(activeZone) ? -zoneMargin : 0);
}

void Button::down() {
    // `resting` is also the pressed flag. A second press before the release would save the shrunk
    // scale as the resting one and shrink again, to 0.81.
    if (resting) return;
    removeChild(activeZone);
    resting = {{1.0 * toInt(x), 1.0 * toInt(y)}, {scaleX, scaleY}};
    const Point middle = bounds().center();
    scaleX *= pressedScale;
    scaleY *= pressedScale;
    // Scaling pulls the art towards its top left origin, so the button is moved until its centre
    // is back. At (50, 50) and 200 by 100 it shrinks to 180 by 90 and moves to (60, 55).
    setPosition(position() + middle - bounds().center());
    stage().on(Event::pointerUp).add(&releases, [this](const Event& event) { release(event); });
}

void Button::up() {
    if (!resting) return;
    releases.cancelAll();
    const auto [place, scale] = *std::exchange(resting, std::nullopt);
    setPosition(place);
    scaleX = scale.x;
    scaleY = scale.y;
    if (activeZone) addChildAt(activeZone, 0);
}

void Button::release(const Event& event) {
    up();
    // On a small screen a finger easily slips off a button that has just shrunk under it.
    if (event.target == this || Constants::MAIN_VIEW_SCALE_FACTOR < 1) sendClick();
}

void Button::sendClick() {
    authorizeClick = true;
    dispatchEvent(Event{.type = Event::click, .bubbles = true, .position = stage().pointerPosition()});
    authorizeClick = false;
}

}  // namespace kz
