#include "app/activities/arcticAnimals/exp/ArcticAnimalsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

constexpr Seconds shapeFadeTime = 200ms;
constexpr Seconds animalFadeTime = 500ms;
constexpr double callVolume = 0.5;
// The animal met before stands just ahead of Ralph: it fades as he sets off, before the snow carries it into him.
constexpr Seconds passedFadeTime = 700ms;
// A new statue lands with a little hop where Ralph stops, so that it is seen to be another one (in design units).
constexpr double landingHop = 26;
constexpr Seconds hopUp = 160ms, hopDown = 200ms;

}  // namespace

ArcticAnimalsExpView::ArcticAnimalsExpView() : WalkingView(arcticWalk) {
    std::vector<std::string> effects{"happy", "sad"};
    for (const std::string& animal : ActivityContent::themeWords()) {
        effects.push_back(animal + "sfx");
    }
    startSounds(1, effects);
    addMouthForLipSync({360, 411}, 0.72);
}

Ref<MovieClip> ArcticAnimalsExpView::makeItem(const std::string& key) {
    // The ground it is met on, the shape over that, the animal over the shape and what stands in front of both (the
    // sea in which the orca swims), all on the item's origin.
    auto item = make<MovieClip>();
    const Ref<MovieClip> ground = getClip("animal_ground");
    ground->gotoAndStop(key);
    ground->name = key + "ground";
    item->addChild(ground);
    const Ref<MovieClip> shape = getClip("animal_shape");
    shape->gotoAndStop(key + "_shape");
    shape->name = key + "shape";
    item->addChild(shape);
    const Ref<MovieClip> animal = getClip("animal");
    animal->gotoAndStop(key);
    animal->name = key;
    animal->setOpacity(0);
    item->addChild(animal);
    const Ref<MovieClip> front = getClip("animal_front");
    front->gotoAndStop(key);
    front->touchable = false;
    item->addChild(front);
    return item;
}

void ArcticAnimalsExpView::settingOff() {
    MovieClip& container = ui->child("itemContainer");
    if (container.numChildren() < 2) return;
    DisplayObject& passed = container.childAt(container.numChildren() - 2);
    passed.cacheAsBitmap = true;
    tween(passed, passedFadeTime).alpha(0);
}

void ArcticAnimalsExpView::arrived() {
    SoundManager::play(currentItem->name + "sfx", false, callVolume);
    MovieClip& shape = currentItem->child(currentItem->name + "shape");
    tween(shape, hopUp).y(-ResolutionTools::posY(landingHop)).ease(Ease::quadOut).next(hopDown).y(0).ease(Ease::quadIn);
}

void ArcticAnimalsExpView::celebrate() {
    MovieClip& shape = currentItem->child(currentItem->name + "shape");
    tween(shape, shapeFadeTime).alpha(0).then([&shape] { shape.removeFromParent(); });
    tween(currentItem->child(currentItem->name), animalFadeTime).alpha(1);
    walkerReacts("goodAnswer", "happy", 1s);
}

void ArcticAnimalsExpView::skip() {
    walkerReacts("wrongAnswer", "sad", personFaceTime);
}

}  // namespace kz
