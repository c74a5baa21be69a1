#include "app/activities/supermarket/exp/SupermarketExpView.h"

namespace kz {
namespace {

constexpr Seconds itemPopTime = 400ms;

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

void SupermarketExpView::celebrate() {
    // It pops away, swelling a little and shrinking into the floor it stands on, whole to the last: a fading person
    // would show the shelves through its body.
    tween(currentItem, itemPopTime).scale(0).ease(Ease::backIn);
    walkerReacts("goodAnswer", "happy", 1s);
}

void SupermarketExpView::skip() {
    walkerReacts("wrongAnswer", "unhappy", 1400ms);
}

}  // namespace kz
