#include "app/activities/fruits/exp/FruitsExpView.h"

#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/core/DrawPool.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using ResolutionTools::posY;

// In design units.
constexpr int beltY = 618;
constexpr int fruitsX = 376;
constexpr int wayIntoMachine = 370;
// Across the row, from its left end: the odd fruit's stand, the gap that sets it apart, and the tray of the pair,
// whose two fruits touch.
constexpr double standHalf = 64;
constexpr double apart = 30;
constexpr double trayHalf = 100;
constexpr double pairOffset = 46;
// Above the belt: the plate of the stand, the tray.
constexpr double standY = -32;
constexpr double onStand = -40;
constexpr double trayY = -12;
constexpr double onTray = -24;
// What the machine made rises out of it, above its dome, where no button of the interface covers it at any shape of
// screen, and goes after a moment.
constexpr Point sweetOut{873, 330};
constexpr double sweetShown = 176;
constexpr Seconds sweetRise = 300ms;
constexpr Seconds sweetStays = 1200ms;
constexpr Seconds sweetFade = 400ms;
// The lump of a skipped fruit comes out sooner, on the knob of the dome, and goes within a second.
constexpr Seconds lumpOut = 400ms;
constexpr double lumpSeated = 186;
constexpr Seconds lumpStays = 300ms;

constexpr Seconds runTime = 500ms;
constexpr int machineRunsFrame = 2;

}  // namespace

FruitsExpView::FruitsExpView()
    : belt(*this, ui->child("treadmill")),
      fruitsContainer(ui->child("fruitsContainer")),
      fruitSprite(fruitsContainer.add<Sprite>()) {
    fruitSprite->name = "fruitSprite";
    fruitSprite->y = posY(beltY);
    startSounds(0.2, {"sweetSmokeSound", "treadmillSound", "goodSweetSound", "machineSound"});
    // On the chef's face: she stands at 268, 745 at scale 0.8.
    addMouthForLipSync({268, 563}, 0.94);
}

void FruitsExpView::present(const std::string& key) {
    const std::string decoy = DrawPool(ActivityContent::themeWords()).drawExcept({key});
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
    showSweet(makeSweet("sweets", 5), runTime);
}

void FruitsExpView::skip() {
    // The chef shrugs off the lump her machine made of it, which sits on the dome a moment and sinks back in before
    // the next fruits are in place.
    showMood(Mood::unbothered, &presented(), 1200ms);
    feedMachine();
    SoundManager::play("sweetSmokeSound");
    const Ref<MovieClip> lump = makeSweet("disgustingsweets", 4);
    tween(lump, sweetRise).delay(lumpOut).y(posY(lumpSeated)).ease(Ease::backOut).then([this, lump] {
        tween(lump, sweetFade).delay(lumpStays).y(posY(sweetOut.y)).alpha(0).ease(Ease::quadIn).then([lump] {
            lump->removeFromParent();
        });
    });
}

void FruitsExpView::feedMachine() {
    SoundManager::play("machineSound");
    ui->child("machine").gotoAndPlay(machineRunsFrame);
    animateTreadmill();
    tween(fruitSprite, runTime).x(posX(fruitsX + wayIntoMachine)).then([this] { fruitSprite->removeChildren(); });
}

Ref<MovieClip> FruitsExpView::makeSweet(const std::string& clipName, int kinds) {
    auto sweet = getClip(clipName);
    sweet->gotoAndStop(1 + Random::index(kinds));
    sweet->setPosition(ResolutionTools::pos(sweetOut));
    fruitsContainer.addChild(sweet);
    return sweet;
}

void FruitsExpView::showSweet(const Ref<MovieClip>& sweet, Seconds delay) {
    tween(sweet, sweetRise).delay(delay).y(posY(sweetShown)).ease(Ease::backOut).then([this, sweet] {
        tween(sweet, sweetFade).delay(sweetStays).alpha(0).then([sweet] { sweet->removeFromParent(); });
    });
}

void FruitsExpView::animateTreadmill() {
    SoundManager::play("treadmillSound");
    belt.step(runTime, [] { SoundManager::stopPlaying("treadmillSound"); });
}

}  // namespace kz
