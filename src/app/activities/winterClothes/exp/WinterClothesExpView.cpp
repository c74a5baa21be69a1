#include "app/activities/winterClothes/exp/WinterClothesExpView.h"

#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {

using ResolutionTools::pos;

namespace {

// A skipped snowman's garment blows off and it slumps, then it melts away before the next one comes on screen.
constexpr Seconds slumpTime = 600ms;
constexpr Seconds meltTime = 250ms;

}  // namespace

WinterClothesExpView::WinterClothesExpView() {
    startSounds(0.3, {"slideIn", "slideOut"});
    // In the decor, so that the snowmen pass in front of it.
    MovieClip& mouth = addMouthForLipSync({}, 0.6);
    mouth.setPosition(pos({358, 264}));
    ui->addChild(mouth);
}

void WinterClothesExpView::present(const std::string& key) {
    currentSnowman = getClip("snowman");
    currentSnowman->gotoAndStop(key);
    currentSnowman->setPosition(pos({-510, -110}));
    currentSnowman->rotation = 6;
    ui->addChild(currentSnowman);
    tween(currentSnowman, 700ms).moveTo(pos({438, -14}));
    SoundManager::play("slideIn");
}

void WinterClothesExpView::celebrate() {
    react("goodAnswer");
    sendOff("Jumping", 1300ms);
}

// Its garment blows away, it slumps and melts away where it stands, before the next one sledges in: sliding on, it
// would pass under the speech button.
void WinterClothesExpView::skip() {
    react("wrongAnswer");
    showState("Melting");
    const Ref<MovieClip> melting = currentSnowman;
    melting->cacheAsBitmap = true;
    tween(melting, meltTime, Replace::none).delay(slumpTime).alpha(0).then([melting] { melting->removeFromParent(); });
}

void WinterClothesExpView::showState(const std::string& how) {
    MovieClip& base = currentSnowman->child("snowmanBase");
    base.gotoAndStop(base.currentLabel() + how);
}

void WinterClothesExpView::sendOff(const std::string& how, Seconds delay) {
    showState(how);
    tween(currentSnowman, 500ms, Replace::none)
        .delay(delay)
        .moveTo(pos({1410, 92}))
        .onStart([] { SoundManager::play("slideOut"); })
        .then([gone = currentSnowman] { gone->removeFromParent(); });
}

}  // namespace kz
