/*
 * Joins the display tree to the window: it gives out the scene to paint and takes in the window's
 * events. Pointer events go to the tracker, and keys and text go to the focused object or else to
 * the stage itself. A resize or a leaving pointer is also told through a signal, after the stage's
 * own state is up to date.
 */
#include "runtime/display/Stage.h"

#include "runtime/core/Runtime.h"

namespace kz {

Stage::Stage() {
    name = "stage";
    // Set directly, as the root has no parent to pass it down; children added later take it from
    // here.
    onStage = true;
    if (platform().window) stageSize = platform().window->stageSize();
}

Scene Stage::scene() const {
    Scene scene;
    video->render(scene, {});
    render(scene, {});
    return scene;
}

DisplayObject& Stage::targetAt(Point point) {
    DisplayObject* target = hitAt(point).target;
    return target ? *target : *this;
}

void Stage::setFocus(const Ref<DisplayObject>& object) {
    if (focused == object) return;
    const Ref<DisplayObject> old = std::exchange(focused, object);
    // Otherwise the old object would clear the new focus when it leaves the stage.
    focusWatch.cancelAll();
    if (focused) focused->on(Event::removedFromStage).add(&focusWatch, [this] { setFocus(nullptr); });
    if (old) old->dispatchEvent(Event::focusOut, true);
    // A listener of focusOut may have moved the focus again, and then this object must not hear
    // that it has it.
    if (focused && focused == object) focused->dispatchEvent(Event::focusIn, true);
}

void Stage::handle(const WindowEvent& event) {
    const auto sendToFocus = [&](const char* type) {
        DisplayObject& target = focused ? *focused : *this;
        target.dispatchEvent(
            {.type = type, .bubbles = true, .key = event.key, .shift = event.shift, .text = event.text});
    };
    using Kind = WindowEvent::Kind;
    switch (event.kind) {
        case Kind::resize: stageSize = platform().window->stageSize(); return resized.dispatch();
        case Kind::pointerDown: return tracker.press(event.position);
        case Kind::pointerMove: return tracker.move(event.position);
        case Kind::pointerUp: return tracker.release(event.position);
        case Kind::wheel: return tracker.scroll(event.position, event.wheelDelta);
        case Kind::pointerLeave: tracker.leave(); return pointerLeft.dispatch();
        case Kind::keyDown: return sendToFocus(Event::keyDown);
        case Kind::keyUp: return sendToFocus(Event::keyUp);
        case Kind::text: return sendToFocus(Event::textInput);
        case Kind::deactivate: return tracker.interrupt();
        case Kind::activate:
        case Kind::closeRequest: return;
    }
}

Stage& stage() {
    return Runtime::current().stage();
}

}  // namespace kz
