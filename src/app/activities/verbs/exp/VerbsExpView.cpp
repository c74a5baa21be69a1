#include "app/activities/verbs/exp/VerbsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds tvFade = 100ms;
// How long the director's own happy or sad mouth stands in for the lip-sync one.
constexpr Seconds happyFace = 1600ms;
constexpr Seconds sadFace = 1400ms;
// The director's rig stands at 262, 748 with scale 0.74.
constexpr double directorScale = 0.74;
constexpr Point mouthAt = mouthOfPerson({262, 748}, directorScale);

// An actor at rest, on the first frame of the action.
Ref<MovieClip> resting(const std::string& action) {
    const Ref<MovieClip> actor = ActivityView::getClip(action);
    actor->child("anim").gotoAndStop(1);
    return actor;
}

void stopActing(MovieClip& container) {
    for (const auto& child : container.children()) {
        if (auto* actor = dynamic_cast<MovieClip*>(child.get())) {
            if (auto* anim = actor->find<MovieClip>("anim")) anim->stop();
        }
    }
    container.removeChildren();
}

}  // namespace

VerbsExpView::VerbsExpView()
    : tv(ui->child("tv")), onTV(tv.child("actorContainerTV")), onSet(ui->child("actorContainer")) {
    std::vector<std::string> effects{"camera_smoke", "filming", "happySound", "unhappySound"};
    for (const auto& key : ActivityContent::themeWords()) effects.push_back("sfx_" + key);
    startSounds(1, effects);
    addMouthForLipSync(mouthAt, directorScale);
    const auto& words = ActivityContent::themeWords();
    onSet.addChild(resting(words.front()));
    onTV.addChild(resting(words.front()));
    tv.setOpacity(0);
}

void VerbsExpView::present(const std::string& key) {
    activateSoundTool();
    shown = key;
    onTV.removeChildren();
    const Ref<MovieClip> actor = getClip(key);
    actor->name = key;
    onTV.addChild(actor);
    tween(tv, tvFade).alpha(1);
}

void VerbsExpView::celebrate() {
    disposeKivoBubble();
    inactivateSoundTool();
    react("goodAnswer", happyFace);
    SoundManager::play("happySound");
    SoundManager::play("filming");
    onTV.removeChildren();
    SoundManager::play("sfx_" + shown);
    // The actor does it once on the set, and rests there until the next take.
    stopActing(onSet);
    const Ref<MovieClip> actor = getClip(shown);
    actor->name = shown;
    MovieClip& anim = actor->child("anim");
    anim.on("BEGINNING_ANIM").add(this, [&anim] { anim.gotoAndStop(1); });
    anim.gotoAndPlay(2);
    onSet.addChild(actor);
    tween(tv, tvFade).alpha(0);
}

void VerbsExpView::skip() {
    disposeKivoBubble();
    react("wrongAnswer", sadFace);
    SoundManager::play("unhappySound");
    SoundManager::play("camera_smoke");
    ui->child("smoke").gotoAndPlay("go");
    onTV.removeChildren();
    stopActing(onSet);
    const Ref<MovieClip> unhappy = getClip("unhappy");
    unhappy->name = "unhappy";
    onSet.addChild(unhappy);
    tween(tv, tvFade).alpha(0);
}

void VerbsExpView::finish() {
    ExpView::finish();
    stopActing(onSet);
    stopActing(onTV);
}

}  // namespace kz
