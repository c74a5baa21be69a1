#include "app/activities/farmAnimals/exp/FarmAnimalsExpView.h"

#include <algorithm>

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

// The animal sniffs at the wrong food, turns its nose up and trots off out of sight, all before Charlie walks on and
// leaves its trough behind.
constexpr Seconds sniffs = 400ms, trotsOff = 1400ms;
// The animal left behind stands just ahead of Charlie: it is gone before the lane carries it behind him.
constexpr Seconds passedFades = 250ms;

}  // namespace

FarmAnimalsExpView::FarmAnimalsExpView() : WalkingView(farmWalk) {
    startSounds(1, {"goodFood", "wrongFood", "farmer_happy", "farmer_unhappy", "trotsOff"});
    addMouthForLipSync({365, 484});
}

Ref<MovieClip> FarmAnimalsExpView::makeItem(const std::string& key) {
    auto animal = getClip("animals");
    animal->gotoAndStop(key);
    return animal;
}

void FarmAnimalsExpView::settingOff() {
    for (const auto& item : ui->child(farmWalk.itemContainer).children()) {
        if (item.get() != currentItem.get()) tween(item, passedFades).alpha(0);
    }
}

void FarmAnimalsExpView::celebrate() {
    MovieClip& food = currentItem->child("rightFood");
    food.gotoAndStop(currentItem->name);
    food.visible = true;
    SoundManager::play("goodFood");
    react("goodAnswer", personFaceTime);
    SoundManager::play("farmer_happy");
}

void FarmAnimalsExpView::skip() {
    disposeKivoBubble();
    MovieClip& food = currentItem->child("wrongFood");
    // The first wrong food comes up about twice as often as each of the two others.
    food.gotoAndStop(std::max(1, Random::index(4)));
    food.visible = true;
    SoundManager::play("wrongFood");
    // Charlie only shrugs it off (the speaking view turns his face): nobody cries over an animal nobody named.
    SoundManager::play("farmer_unhappy");
    const Ref<MovieClip> item = currentItem;
    delayedCall(item, sniffs, [this, item] {
        SoundManager::play("trotsOff");
        runsOff(item->child("animal"), trotsOff);
    });
}

}  // namespace kz
