#include "app/activities/forestAnimals/exp/ForestAnimalsExpView.h"

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr double ambianceVolume = 0.6;
constexpr double callVolume = 0.5;
// A skipped animal is seen still trapped for a moment, then its trap fades away where it stands, before the next walk
// would carry it back past Karen.
constexpr Seconds skippedTrapStays = 700ms;
constexpr Seconds skippedTrapFades = 600ms;
// A trap on the meadow stands further off than Karen on the trail.
constexpr double trapScale = 0.8;

}  // namespace

ForestAnimalsExpView::ForestAnimalsExpView() : WalkingView(forestWalk) {
    std::vector<std::string> effects{"happy"};
    for (const std::string& animal : ActivityContent::themeWords()) {
        effects.push_back("sfx_" + animal);
    }
    startSounds(ambianceVolume, effects);
    addMouthForLipSync({300, 518}, 0.8);
}

Ref<MovieClip> ForestAnimalsExpView::makeItem(const std::string& key) {
    Ref<MovieClip> met = getClip(key);
    met->setScale(trapScale);
    return met;
}

void ForestAnimalsExpView::arrived() {
    SoundManager::play("sfx_" + currentItem->name, false, callVolume);
}

void ForestAnimalsExpView::celebrate() {
    currentItem->child("trap").gotoAndPlay(2);
    // Her glad face has a mouth of its own; hers comes back when she meets the next animal.
    walkerReacts("happy", "happy", 0s);
    currentItem->child("animal").gotoAndPlay(currentItem->name + "Free");
}

void ForestAnimalsExpView::skip() {
    inactivateSoundTool();
    tween(currentItem, skippedTrapFades).delay(skippedTrapStays).alpha(0);
}

}  // namespace kz
