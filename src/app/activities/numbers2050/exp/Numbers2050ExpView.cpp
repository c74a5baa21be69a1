#include "app/activities/numbers2050/exp/Numbers2050ExpView.h"

#include "app/activities/numbers2050/exp/Numbers2050ExpModel.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr int hidingPlaces = 5;
// From forty on, the balloon and the nest look different.
constexpr int bigNumbers = 40;
constexpr Seconds balloonLeaves = 300ms;
constexpr Seconds balloonRises = 1s;
constexpr int balloonHeight = -900;
constexpr Seconds mouthBackAfterLosing = 2s;
constexpr Seconds skippedBalloonStays = 1s;
constexpr Seconds skippedBalloonFades = 500ms;
// The hiding place left behind and its nest stand just ahead of her barrow: they are gone before the scroll carries
// them over her.
constexpr Seconds passedFades = 300ms;

}  // namespace

Numbers2050ExpView::Numbers2050ExpView() : WalkingView(numbers2050Walk) {
    startSounds(0.2, {"barrow", "egg_right_2"});
    addMouthForLipSync({336, 412}, 0.8);
}

Ref<MovieClip> Numbers2050ExpView::makeItem(const std::string& key) {
    auto place = getClip("hiddingPlaces");
    place->gotoAndStop(1 + Random::index(hidingPlaces));
    const int number = Numbers2050ExpModel::getIntFromString(key);
    place->textField("balloon.eggNumber").setText(std::to_string(number));
    const int look = number >= bigNumbers ? 2 : 1;
    place->child("balloon").gotoAndStop(look);
    place->child("eggs").gotoAndStop(look);
    // The walk to it starts now.
    SoundManager::play("barrow", true);
    return place;
}

void Numbers2050ExpView::settingOff() {
    MovieClip& container = ui->child(numbers2050Walk.itemContainer);
    if (container.numChildren() < 2) return;
    auto& passed = dynamic_cast<Sprite&>(container.childAt(container.numChildren() - 2));
    // A balloon set free by its number flies on.
    for (const auto& part : passed.children()) {
        if (part->name != "balloon") tween(part, passedFades).alpha(0);
    }
}

void Numbers2050ExpView::arrived() {
    SoundManager::stop("barrow");
}

void Numbers2050ExpView::celebrate() {
    inactivateSoundTool();
    tween(currentItem->child("balloon"), balloonRises).delay(balloonLeaves).y(ResolutionTools::posY(balloonHeight));
    after(balloonLeaves, [] { SoundManager::play("egg_right_2"); });
}

void Numbers2050ExpView::skip() {
    react("loseEggs", mouthBackAfterLosing);
    inactivateSoundTool();
    // Its number would still show beside the next one, which the walk brings on screen next to it.
    tween(currentItem->child("balloon"), skippedBalloonFades).delay(skippedBalloonStays).alpha(0);
}

}  // namespace kz
