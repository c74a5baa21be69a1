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
constexpr int fruitsX = 350;
constexpr int wayIntoMachine = 370;
// Across the row, from its left end: the odd fruit's stand, the gap that sets it apart, and the tray of the pair,
// whose two fruits touch.
constexpr double standHalf = 64;
constexpr double apart = 46;
constexpr double trayHalf = 104;
constexpr double pairOffset = 48;
// Above the belt: the plate of the stand, the tray.
constexpr double standY = -32;
constexpr double onStand = -40;
constexpr double trayY = -12;
constexpr double onTray = -24;
// Where the machine drops what it made.
constexpr Point sweetSpout{1109, 550};
constexpr Point sludgeSpout{1105, 557};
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
    // On the chef's face: she stands at 275, 745 at scale 0.85.
    addMouthForLipSync({275, 551});
}

void FruitsExpView::present(const std::string& key) {
    const std::string decoy = DrawPool(ActivityContent::getThemeVocabularyList("fruits")).drawExcept({key});
    // The odd one is as often on the left of the pair as on its right.
    const bool oddFirst = Random::index(2) == 0;
    const double standX = oddFirst ? standHalf : 2 * trayHalf + apart + standHalf;
    const double trayX = oddFirst ? 2 * standHalf + apart + trayHalf : trayHalf;
    place("stand", "", {standX, standY});
    place("tray", "", {trayX, trayY});
    place("fruits", key, {standX, onStand});
    place("fruits", decoy, {trayX - pairOffset, onTray});
    place("fruits", decoy, {trayX + pairOffset, onTray});
    fruitSprite->x = -fruitSprite->width();
    tween(fruitSprite, runTime).x(posX(fruitsX));
    animateTreadmill();
}

void FruitsExpView::place(const std::string& clipName, const std::string& label, Point at) {
    const auto clip = getClip(clipName);
    if (label.empty()) {
        clip->name = clipName;
    } else {
        clip->gotoAndStop(label);
    }
    clip->setPosition(ResolutionTools::pos(at));
    fruitSprite->addChild(clip);
}

void FruitsExpView::celebrate() {
    react("goodAnswer");
    feedMachine();
    after(runTime, [] { SoundManager::play("goodSweetSound"); });
    dropOnBelt(makeSweet("sweets", 6, sweetSpout), runTime);
}

void FruitsExpView::skip() {
    react("wrongAnswer");
    feedMachine();
    SoundManager::play("sweetSmokeSound");
    dropOnBelt(makeSweet("disgustingsweets", 5, sludgeSpout), 0s);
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
