/*
 * Builds two display objects that keep themselves current on the runtime's exitFrame. Each is also
 * the owner of its own listeners, so the caller just has to place the returned object.
 */
#include "app/sprites/DebugAids.h"

#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "platform/Clock.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"
#include "runtime/text/TextField.h"

namespace kz {

Ref<DisplayObject> makeFakeFinger() {
    const auto clip = global::getMCInterface("FakeFinger");
    MovieClip& finger = *clip;
    finger.setTouchEnabled(false);
    finger.visible = false;
    stage().pointerTracker().cursorHidden = true;
    stage().pointerLeft.add(&finger, [&finger] { finger.visible = false; });
    Runtime::current().exitFrame.add(&finger, [&finger] {
        // Once hidden, the finger shows again at the first frame that finds the pointer somewhere
        // else.
        if (finger.position() != stage().pointerPosition()) finger.visible = true;
        finger.setPosition(stage().pointerPosition());
        finger.setScale(Constants::MAIN_VIEW_SCALE_FACTOR);
        finger.gotoAndStop(stage().isPointerDown() ? "down" : "up");
    });
    return clip;
}

Ref<DisplayObject> makeFrameRateMonitor() {
    const auto field = make<TextField>(TextFormat{.size = 24, .color = 0xFF0000});
    field->touchable = false;
    auto count = [label = field.get(), frames = 0, since = platform().clock->unixTime()]() mutable {
        ++frames;
        // The period ends at the first frame that is a full second or more after the last, and the
        // count is not scaled: 61 frames in 1.01 s read 61 fps.
        if (platform().clock->unixTime() - since < 1s) return;
        since = platform().clock->unixTime();
        label->setText(std::to_string(std::exchange(frames, 0)) + " fps");
    };
    Runtime::current().exitFrame.add(field.get(), count);
    return field;
}

}  // namespace kz
