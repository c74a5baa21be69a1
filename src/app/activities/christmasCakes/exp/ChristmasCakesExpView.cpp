#include "app/activities/christmasCakes/exp/ChristmasCakesExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr int goblinSounds = 3;
constexpr Seconds fade = 300ms, overlayStays = 1200ms;
constexpr Point cookFeet{965, 640};
constexpr double cookScale = 0.9;

}  // namespace

ChristmasCakesExpView::ChristmasCakesExpView()
    : goblin(ui->child("goblin")),
      cook(ui->child("char")),
      cooking(ui->child("cooking")),
      burning(ui->child("burning")) {
    startSounds(1, {"happy", "sad", "mix", "burning", "cooking", "goblin1", "goblin2", "goblin3", "smoke"});
    goblin.visible = false;
    cooking.setOpacity(0);
    burning.setOpacity(0);
    addMouthForLipSync(mouthOfPerson(cookFeet, cookScale), cookScale);
}

void ChristmasCakesExpView::present(const std::string& key) {
    MovieClip& item = goblin.child("rise.goblin.item");
    item.gotoAndStop(key);
    item.visible = true;
    goblin.visible = true;
    goblin.gotoAndPlay("show");
    SoundManager::play("goblin" + std::to_string(1 + Random::index(goblinSounds)));
}

void ChristmasCakesExpView::celebrate() {
    react(cook, "goodAnswer", "happy", 1200ms);
    goblin.gotoAndPlay("hide");
    goblin.child("rise.goblin.item").visible = false;
    flash(cooking);
    SoundManager::play("mix");
    SoundManager::play("cooking");
}

void ChristmasCakesExpView::skip() {
    react(cook, "wrongAnswer", "sad", 900ms);
    // It takes the ingredient away with it.
    goblin.gotoAndPlay("hide");
    flash(burning);
    SoundManager::play("burning");
    SoundManager::play("smoke");
}

void ChristmasCakesExpView::flash(MovieClip& overlay) {
    tween(overlay, fade).alpha(1).then([this, &overlay] { tween(overlay, fade).delay(overlayStays).alpha(0); });
}

}  // namespace kz
