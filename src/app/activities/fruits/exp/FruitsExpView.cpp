#include "app/activities/fruits/exp/FruitsExpView.h"

#include "app/activities/mechanics/DrawPool.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// In design units.
constexpr int beltY = 618;
constexpr int fruitsX = 250;
constexpr int fruitSpacing = 110;
constexpr int wayIntoMachine = 350;
constexpr int sweetsStep = 100;

constexpr Seconds runTime = 500ms;
constexpr int machineRunsFrame = 2;
// Older ones have left even the widest screen.
constexpr int sweetsKept = 5;

}  // namespace

FruitsExpView::FruitsExpView()
    : belt(*this, ui->child("treadmill")),
      fruitsContainer(ui->child("fruitsContainer")),
      fruitSprite(fruitsContainer.add<Sprite>()),
      sweetSprite(fruitsContainer.add<Sprite>()) {
    fruitSprite->name = "fruitSprite";
    fruitSprite->y = posY(beltY);
    startSounds(0.2, {"sweetSmokeSound", "treadmillSound", "goodSweetSound", "machineSound"});
    addMouthForLipSync({380, 456});
}

void FruitsExpView::present(const std::string& key) {
    const std::string decoy = DrawPool(ActivityContent::getThemeVocabularyList("fruits")).drawExcept({key});
    for (const std::string& kind : Random::shuffled<std::string>({key, decoy, decoy})) {
        const auto fruit = getClip("fruits");
        fruit->gotoAndStop(kind);
        fruit->x = posX(fruitSpacing * fruitSprite->numChildren());
        fruitSprite->addChild(fruit);
    }
    fruitSprite->x = -fruitSprite->width();
    tween(fruitSprite, runTime).x(posX(fruitsX));
    animateTreadmill();
}

void FruitsExpView::celebrate() {
    feedMachine();
    after(runTime, [] { SoundManager::play("goodSweetSound"); });
    dropOnBelt(makeSweet("sweets", 6, {960, 550}), runTime);
}

void FruitsExpView::skip() {
    feedMachine();
    SoundManager::play("sweetSmokeSound");
    dropOnBelt(makeSweet("disgustingsweets", 5, {956, 557}), 0s);
}

void FruitsExpView::feedMachine() {
    SoundManager::play("machineSound");
    ui->child("machine").gotoAndPlay(machineRunsFrame);
    animateTreadmill();
    tween(fruitSprite, runTime).x(posX(fruitsX + wayIntoMachine)).then([this] { fruitSprite->removeChildren(); });
}

Ref<MovieClip> FruitsExpView::makeSweet(const std::string& clipName, int kinds, Point spout) {
    auto sweet = getClip(clipName);
    sweet->gotoAndStop(Random::index(kinds));
    sweet->setPosition(ResolutionTools::pos(spout));
    fruitsContainer.addChild(sweet);
    return sweet;
}

void FruitsExpView::dropOnBelt(const Ref<MovieClip>& sweet, Seconds delay) {
    tween(sweet, 200ms).delay(delay).y(posY(beltY)).ease(Ease::quadIn).then([this, sweet] {
        sweet->x -= sweetSprite->x;
        sweetSprite->addChild(sweet);
        if (sweetSprite->numChildren() > sweetsKept) sweetSprite->childAt(0).removeFromParent();
    });
}

void FruitsExpView::animateTreadmill() {
    SoundManager::play("treadmillSound");
    tween(sweetSprite, runTime).x(sweetSprite->x + posX(sweetsStep)).ease(Ease::linear);
    belt.step(runTime, [] { SoundManager::stopPlaying("treadmillSound"); });
}

}  // namespace kz
