/*
 * Draws a line that follows the pointer from a press until its release, then removes it and
 * reports the pressed thing if the press lasted longer than the rules' limit.
 */
#include "app/activities/mechanics/Scribble.h"

#include "app/utils/ResolutionTools.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {

void Scribble::begin(DisplayObject& thing, Sprite& layer) {
    if (pressed || isClosed()) return;
    pressed = thing;
    pressedAt = now();
    stroke = layer.add<Shape>();
    stroke->touchable = false;
    stroke->lineStyle(ResolutionTools::posX(rules.width), rules.color, rules.alpha).moveTo(layer.pointer());
    stage().on(Event::pointerMove).add(&gesture, [this] { extend(); });
    stage().on(Event::pointerUp).add(&gesture, [this] { release(); });
}

void Scribble::extend() {
    stroke->lineTo(stroke->parent() ? stroke->parent()->pointer() : stroke->pointer());
    brush(true);
    delayedCall(brushStop, rules.brushAfterMove, [this] { brush(false); });
}

void Scribble::release() {
    // Kept here because cancel() clears `pressed`; the line is gone and the state reset before
    // `judged` runs.
    const Ref<DisplayObject> thing = pressed;
    const bool longEnough = now() - pressedAt > rules.longerThan;
    cancel();
    if (longEnough && judged) judged(*thing);
}

void Scribble::cancel() {
    gesture.cancelAll();
    brushStop.cancelAll();
    brush(false);
    if (stroke) stroke->removeFromParent();
    stroke = nullptr;
    pressed = nullptr;
}

void Scribble::brush(bool on) {
    // Passes on changes only: each move asks for true, but `brushing` hears it once, until a pause
    // or cancel() turns it off.
    if (std::exchange(brushOn, on) == on) return;
    if (brushing) brushing(on);
}

}  // namespace kz
