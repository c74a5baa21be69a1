/*
 * Ties the speech tool to the pet's sign. When the tool starts repeating, `wordAsked` goes out and
 * the pet brings up the sign; `showAnswer` has it put away and a happy or unhappy animation
 * follow.
 */
#include "app/view/kivospace/KivoWordGame.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/account/AccountManager.h"
#include "app/view/interfaces/SoundToolView.h"
#include "app/view/kivospace/KivoPet.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

constexpr Point pictureOnSign{16, 44};
constexpr double pictureScale = 0.633;

}  // namespace

KivoWordGame::KivoWordGame(KivoPet& pet, Sprite& layer, Seconds fadeIn)
    : pet(pet), soundTool(KivoSREngineManager::getSoundToolView()) {
    soundTool->autoPositioningBlocked = true;
    soundTool->setMode(1);
    layer.addChild(soundTool);
    layer.alpha = 0;
    tween(layer, fadeIn).alpha(1);
    soundTool->startRepeating.add(this, [this] {
        wordAsked.dispatch();
        holdSign(ANIMATION_SHOW_SIGN);
    });
}

void KivoWordGame::setEnabled(bool enabled) {
    enabled ? soundTool->activate() : soundTool->inactivate();
}

// The animation has a new clip without the picture, so it is put on at once. `currentWord` must
// still be the word that was asked.
void KivoWordGame::showAnswer(bool isRight) {
    holdSign(ANIMATION_HIDE_SIGN, isRight ? ANIMATION_WORD_HAPPY : ANIMATION_WORD_UNHAPPY);
    onSignAppeared();
}

// The animation must change first, since the listener belongs to the new clip and would be lost
// with the old one.
void KivoWordGame::holdSign(const char* animation, const char* next) {
    pet.changeAnimation(animation, next);
    pet.anim().on("signAppeared").add(this, &KivoWordGame::onSignAppeared);
}

void KivoWordGame::onSignAppeared() {
    MovieClip& sign = pet.anim().child("sign");
    // This can run more than once for the same clip, so the earlier picture is removed by its
    // name.
    sign.removeChild(sign.find("picture"));
    const auto picture = SWFAssetsManager::getImage(AccountManager::currentMyKivoThemeSelected + "_big_" +
                                                    KivoSREngineManager::currentWord);
    picture->name = "picture";
    picture->setPosition(pictureOnSign);
    picture->setScale(pictureScale);
    sign.addChild(picture);
}

}  // namespace kz
