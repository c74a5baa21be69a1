/*
 * Plays a cake question on clips already in the scene: present() raises the goblin with the
 * ingredient that key names, and celebrate() or skip() sends it down again. Both endings use
 * flash() to show one of the two overlays that the constructor leaves transparent. The same goblin
 * clip serves for each ingredient, so what an ending changes on it has to be undone before the
 * next one.
 */
#include "app/activities/christmasCakes/exp/ChristmasCakesExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Misc.h"
#include "runtime/core/Random.h"

namespace kz {
namespace {

constexpr int goblinSounds = 3;
constexpr Seconds fade = 300ms, overlayStays = 1200ms;
// How long the goblin watches a skipped cake burn before it sinks, in time to rise with the next ingredient.
constexpr Seconds goblinStays = 1100ms;
constexpr Point cookFeet{908, 640};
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
    // celebrate() hides the item, and the clip is reused.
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
    react(cook, "wrongAnswer", "sad", personFaceTime);
    // The goblin stays to see the cake burn, unbothered, and only then takes the ingredient away with it.
    std::vector<DisplayObject*> faces;
    Misc::collectShown(goblin, {"gaze"}, faces);
    for (DisplayObject* face : faces) dynamic_cast<MovieClip&>(*face).gotoAndStop("unbothered");
    // faces is copied into the callback, which runs 1.1 s after this method and its local vector
    // are gone.
    after(goblinStays, [this, faces] {
        for (DisplayObject* face : faces) dynamic_cast<MovieClip&>(*face).gotoAndStop("rest");
        goblin.gotoAndPlay("hide");
    });
    flash(burning);
    SoundManager::play("burning");
    SoundManager::play("smoke");
}

void ChristmasCakesExpView::flash(MovieClip& overlay) {
    // 300 ms in, 1200 ms held and 300 ms out: 1.8 s in all. The overlay is captured by reference,
    // so it must outlive the first tween, as the member clips do.
    tween(overlay, fade).alpha(1).then([this, &overlay] { tween(overlay, fade).delay(overlayStays).alpha(0); });
}

}  // namespace kz
