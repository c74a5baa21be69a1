#include "app/activities/mechanics/DragHint.h"

#include <utility>

#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"

namespace kz {
namespace {

constexpr int strokes = 3;
constexpr Seconds comes = 250ms, slides = 800ms, rests = 200ms, goes = 300ms;

}  // namespace

void DragHint::show(Sprite& layer, const Ref<DisplayObject>& shown, Point along, std::optional<Point> at,
                    Ref<DisplayObject> copy) {
    if (isClosed() || hand) return;
    thing = shown;
    carried = std::move(copy);
    if (auto* sprite = dynamic_cast<Sprite*>(carried.get())) sprite->setTouchEnabled(false);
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
        if (carried) lift();
        tween(hand, slides).x(to.x).y(to.y).ease(Ease::quadInOut).then([this, left] {
            hand->gotoAndStop("up");
            // The copy is in the layer only while it is carried, as marks are judged by what the layer holds.
            if (carried) tween(carried, goes).delay(rests).alpha(0).then([this] { carried->removeFromParent(); });
            tween(hand, goes).delay(rests).alpha(0).then([this, left] {
                if (left > 1) return stroke(left - 1);
                end();
            });
        });
    });
}

// The copy over the thing, as large as it is drawn, and then along the hand's way with it.
void DragHint::lift() {
    Sprite& layer = *hand->parent();
    layer.addChildAt(carried, layer.indexOf(hand));
    const double scale = thing->stageMatrix().a / layer.stageMatrix().a;
    carried->setPosition(layer.globalToLocal(thing->localToGlobal({0, 0})));
    carried->setScale(scale);
    carried->alpha = 1;
    const Point to = carried->position() + way;
    tween(carried, slides).x(to.x).y(to.y).ease(Ease::quadInOut);
}

Point DragHint::pressed() const {
    return grip ? thing->localToGlobal(ResolutionTools::pos(*grip)) : thing->stageBounds().center();
}

void DragHint::end() {
    close();
    if (hand) hand->removeFromParent();
    if (carried) carried->removeFromParent();
}

}  // namespace kz
