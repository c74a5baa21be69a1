#include "app/activities/seaAnimals/exp/SeaAnimalsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds flashFade = 800ms;
constexpr Seconds photoShown = 1s;
constexpr Seconds photoFade = 300ms;
constexpr Seconds photoRise = 350ms;
// Where Luke holds his camera as he cheers, from where he stands, and how small the photo is as it leaves it.
constexpr Point cameraFromFeet{180, -355};
constexpr double photoStartScale = 0.2;
// An animal left unnamed darts off out of sight, just before Luke swims on.
constexpr Seconds dartsOff = 1700ms;

}  // namespace

SeaAnimalsExpView::SeaAnimalsExpView() : WalkingView(seaSwim) {
    startSounds(1, {"photo", "sad", "dartsOff"});
    ui->child("animalPhoto").alpha = 0;
    ui->child("flash").alpha = 0;
    addMouthForLipSync(mouthOfPerson({330, 568}, 0.8), 0.8);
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
    // It comes out of Luke's camera, rather than appearing in the open water.
    if (!photoPlace) photoPlace = photo.position();
    photo.setPosition(ui->child("character").position() + cameraFromFeet);
    photo.setScale(photoStartScale);
    tween(photo, photoRise, Replace::all).x(photoPlace->x).y(photoPlace->y).scale(1).ease(Ease::quadOut);
    MovieClip& flash = ui->child("flash");
    flash.alpha = 1;
    tween(flash, flashFade).alpha(0);
    delayedCall(
        photo, photoShown, [this, &photo] { tween(photo, photoFade).alpha(0); }, Replace::none);
    react("right");
}

void SeaAnimalsExpView::skip() {
    disposeKivoBubble();
    // The diver only wonders at it (the speaking view turns his face): nobody cries over a creature nobody named.
    SoundManager::play("sad");
    SoundManager::play("dartsOff");
    runsOff(*currentItem, dartsOff);
}

}  // namespace kz
