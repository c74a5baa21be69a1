#include "app/activities/mechanics/DragHint.h"

#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"

namespace kz {
namespace {

constexpr int strokes = 3;
constexpr Seconds comes = 250ms, slides = 800ms, rests = 200ms, goes = 300ms;

}  // namespace

void DragHint::show(Sprite& layer, const Ref<DisplayObject>& shown, Point along, std::optional<Point> at) {
    if (isClosed() || hand) return;
    thing = shown;
    way = ResolutionTools::pos(along);
    grip = at;
    hand = global::getMCInterface("FakeFinger");
    hand->name = "dragHint";
    hand->setTouchEnabled(false);
    // As one picture, so that its glow is not drawn afresh in each frame that it fades in or out.
    hand->cacheAsBitmap = true;
    layer.addChild(hand);
    stroke(strokes);
}

void DragHint::stroke(int left) {
    Sprite* layer = hand->parent();
    if (!layer || !thing->isOnStage()) return end();
    // From wherever the thing is now: it may have been moved since the last stroke.
    const Point from = layer->globalToLocal(pressed());
    const Point to = from + way;
    hand->gotoAndStop("up");
    hand->setPosition(from);
    hand->alpha = 0;
    tween(hand, comes).alpha(1).then([this, to, left] {
        hand->gotoAndStop("down");
        tween(hand, slides).x(to.x).y(to.y).ease(Ease::quadInOut).then([this, left] {
            hand->gotoAndStop("up");
            tween(hand, goes).delay(rests).alpha(0).then([this, left] {
                if (left > 1) return stroke(left - 1);
                end();
            });
        });
    });
}

Point DragHint::pressed() const {
    return grip ? thing->localToGlobal(ResolutionTools::pos(*grip)) : thing->stageBounds().center();
}

void DragHint::end() {
    close();
    if (hand) hand->removeFromParent();
}

}  // namespace kz
