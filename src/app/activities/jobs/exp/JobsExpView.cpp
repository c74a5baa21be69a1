#include "app/activities/jobs/exp/JobsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/ResolutionTools.h"

namespace kz {
namespace {

// Jane's rig stands at 290, 740 with scale 0.94.
constexpr double presenterScale = 0.94;
constexpr Point presenterMouth = mouthOfPerson({290, 740}, presenterScale);
// On the stage's boards, in the middle of its opening.
constexpr Point actorPlace{730, 596};
constexpr double actorScale = 0.76;
constexpr Seconds signGoes = 250ms;

}  // namespace

JobsExpView::JobsExpView()
    : presenter(ui->child("char")),
      curtain(ui->child("curtain")),
      icons(ui->child("icons")),
      // Her face is free for the mouth whenever she rests: at the start and after each reaction.
      mouth(*this, presenter, {.at = presenterMouth, .scale = presenterScale}) {
    curtain.gotoAndStop("closed");
    icons.visible = false;
    presenter.gotoAndPlay("idle");
    // The actor listens too, and is puzzled at a wrong answer.
    presentedPuzzles = true;
    startSounds(0.8, {"curtainCloseSound", "curtainOpenSound", "happy", "unhappy", "icon"});
}

void JobsExpView::present(const std::string& key) {
    if (actor) actor->removeFromParent();
    actor = getClip("jobs_char_" + key);
    actor->gotoAndStop("nu");
    actor->setPosition(ResolutionTools::pos(actorPlace));
    actor->setScale(actorScale);
    ui->child("actors").addChild(actor);
    curtain.gotoAndPlay("open");
    SoundManager::play("curtainOpenSound");
    icons.gotoAndStop(key);
    icons.visible = true;
    icons.setScale(0);
    tween(icons, 500ms).scale(1).ease(Ease::backOut);
    SoundManager::play("icon", false, 0.05);
    activateSoundTool();
}

void JobsExpView::endTurn(const char* outfit, Seconds closing, const char* sound) {
    disposeKivoBubble();
    inactivateSoundTool();
    // The sign goes first: it hangs over the actor's head, where a hat or a bucket comes with the outfit.
    tween(icons, signGoes).scale(0).ease(Ease::backIn);
    after(signGoes, [dressed = actor, outfit] { dressed->gotoAndStop(outfit); });
    delayedCall(this, closing, [this, sound] {
        curtain.gotoAndPlay("close");
        if (sound) SoundManager::play(sound);
    });
}

void JobsExpView::celebrate() {
    react(presenter, "goodAnswer", "happy");
    endTurn("habille", 1500ms, "curtainCloseSound");
}

void JobsExpView::skip() {
    react(presenter, "wrongAnswer", "unhappy");
    endTurn("debile", 1400ms, nullptr);
}

void JobsExpView::onWrongAnswer(Rect answered, Seconds delay) {
    ExpView::onWrongAnswer(answered, delay);
    if (!isPlaying()) return;
    react(presenter, "wrongAnswer", "unhappy");
}

void JobsExpView::finish() {
    ExpView::finish();
    killTweens(this);
    killTweens(icons);
}

}  // namespace kz
