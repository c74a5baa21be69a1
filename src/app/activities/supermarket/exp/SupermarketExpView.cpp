#include "app/activities/supermarket/exp/SupermarketExpView.h"

#include "app/activities/PersonRig.h"

namespace kz {
namespace {

constexpr Seconds itemPopTime = 400ms;
// Skipped, the thing fades as one picture, so that no shelf shows through a person, and is gone before the next walk
// could bring it up against Linda.
constexpr Seconds skippedFadeDelay = 300ms;
constexpr Seconds skippedFadeTime = 700ms;

}  // namespace

SupermarketExpView::SupermarketExpView() : WalkingView(supermarketWalk) {
    startSounds(0.7, {"happy", "unhappy"});
    addMouthForLipSync({380, 555}, 0.75);
}

Ref<MovieClip> SupermarketExpView::makeItem(const std::string& key) {
    auto item = getClip("item");
    item->gotoAndStop(key);
    return item;
}

const DisplayObject& SupermarketExpView::presented() const {
    return currentItem ? named() : WalkingView::presented();
}

DisplayObject& SupermarketExpView::named() const {
    auto* thing = currentItem->find<DisplayObject>("thing");
    return thing ? *thing : *currentItem;
}

void SupermarketExpView::celebrate() {
    // It pops away, swelling a little and shrinking into the floor it stands on, whole to the last: a fading person
    // would show the shelves through its body. A scene of its own stays, to be walked out of.
    tween(Ref<DisplayObject>(named()), itemPopTime).scale(0).ease(Ease::backIn);
    walkerReacts("goodAnswer", "happy", 1s);
}

void SupermarketExpView::skip() {
    DisplayObject& thing = named();
    thing.cacheAsBitmap = true;
    tween(Ref<DisplayObject>(thing), skippedFadeTime).delay(skippedFadeDelay).alpha(0);
    walkerReacts("wrongAnswer", "unhappy", personFaceTime);
}

}  // namespace kz
