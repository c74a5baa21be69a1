#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// Shows a tick or a cross on a layer, where it rises with a wobble, fades and goes.
inline void floatAnswerMark(Sprite& layer, const Ref<MovieClip>& mark, Point at) {
    mark->setPosition(at);
    mark->setTouchEnabled(false);
    layer.addChild(mark);
    layer.tween(mark, 1s)
        .alpha(0)
        .y(at.y - 100)
        .through(Tween::Property::x, {at.x - 10, at.x + 10, at.x - 10, at.x + 10, at.x})
        .ease(Ease::quadIn)
        .then([mark] { mark->removeFromParent(); });
}

}  // namespace kz
