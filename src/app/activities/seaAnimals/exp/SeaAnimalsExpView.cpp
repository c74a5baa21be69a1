#include "app/activities/seaAnimals/exp/SeaAnimalsExpView.h"

#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds flashFade = 800ms;
constexpr Seconds photoShown = 1s;
constexpr Seconds photoFade = 300ms;

}  // namespace

SeaAnimalsExpView::SeaAnimalsExpView() : WalkingView(seaSwim) {
    startSounds(1, {"photo", "sad"});
    ui->child("animalPhoto").alpha = 0;
    ui->child("flash").alpha = 0;
    addMouthForLipSync({330, 568 - 228 * 0.8}, 0.8);
}

Ref<MovieClip> SeaAnimalsExpView::makeItem(const std::string& key) {
    auto item = getClip(key);
    item->setScale(1.2);
    return item;
}

void SeaAnimalsExpView::celebrate() {
    disposeKivoBubble();
    SoundManager::play("photo");
    MovieClip& photo = ui->child("animalPhoto");
    photo.gotoAndStop(currentItem->name);
    photo.alpha = 1;
    MovieClip& flash = ui->child("flash");
    flash.alpha = 1;
    tween(flash, flashFade).alpha(0);
    delayedCall(photo, photoShown, [this, &photo] { tween(photo, photoFade).alpha(0); });
    react("right");
}

void SeaAnimalsExpView::skip() {
    disposeKivoBubble();
    SoundManager::play("sad");
    react("wrong", 1400ms);
}

}  // namespace kz
