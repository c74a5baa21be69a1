#include "app/activities/supermarket/exp/SupermarketExpView.h"

namespace kz {
namespace {

constexpr Seconds itemFadeTime = 500ms;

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
    tween(currentItem, itemFadeTime).alpha(0);
    walkerReacts("goodAnswer", "happy", 1s);
}

void SupermarketExpView::skip() {
    walkerReacts("wrongAnswer", "unhappy", 1400ms);
}

}  // namespace kz
