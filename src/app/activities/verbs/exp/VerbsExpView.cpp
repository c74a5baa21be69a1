#include "app/activities/verbs/exp/VerbsExpView.h"

#include "app/activities/PersonRig.h"
#include "app/model/ActivityContent.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Runtime.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

constexpr Seconds switchOn = 150ms;
// After a skip, while the fog thins out and before the next take.
constexpr Seconds screenGoesDark = 850ms, switchOff = 60ms;
// How long the director's own happy or sad mouth stands in for the lip-sync one.
constexpr Seconds happyFace = 1600ms;
constexpr Seconds sadFace = 1400ms;
// The director's rig stands at 320, 748 with scale 0.74.
constexpr double directorScale = 0.74;
constexpr Point mouthAt = mouthOfPerson({320, 748}, directorScale);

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

VerbsExpView::VerbsExpView() : tv(ui->child("tv")), onTV(tv.child("actorContainerTV")) {
    std::vector<std::string> effects{"camera_smoke", "filming", "happySound", "unhappySound"};
    for (const auto& key : ActivityContent::themeWords()) effects.push_back("sfx_" + key);
    startSounds(1, effects);
    addMouthForLipSync(mouthAt, directorScale);
}

// The screen switches to the next action; the television itself never leaves the set.
void VerbsExpView::showOnScreen(const Ref<MovieClip>& picture) {
    stopActing(onTV);
    onTV.addChild(picture);
    onTV.setOpacity(0);
    tween(onTV, switchOn).alpha(1);
}

void VerbsExpView::present(const std::string& key) {
    activateSoundTool();
    shown = key;
    const Ref<MovieClip> actor = resting(key);
    actor->name = key;
    showOnScreen(actor);
    // A flat of scenery that the screen would cut is left out rather than shown as a sliver.
    const double width = Runtime::current().stage().size().width;
    for (const char* flat : {"flatTrees", "flatHouse"}) {
        MovieClip& scenery = ui->child(flat);
        scenery.visible = true;
        const Rect box = scenery.stageBounds();
        scenery.visible = box.x >= 0 && box.right() <= width;
    }
}

void VerbsExpView::celebrate() {
    disposeKivoBubble();
    inactivateSoundTool();
    react("goodAnswer", happyFace);
    SoundManager::play("happySound");
    SoundManager::play("filming");
    SoundManager::play("sfx_" + shown);
    // The actor does it once on the screen, and rests there until the next take.
    if (onTV.numChildren() == 0) return;
    MovieClip& anim = dynamic_cast<MovieClip&>(onTV.childAt(0)).child("anim");
    anim.on("BEGINNING_ANIM").add(this, [&anim] { anim.gotoAndStop(1); });
    anim.gotoAndPlay(2);
}

void VerbsExpView::skip() {
    disposeKivoBubble();
    react("wrongAnswer", sadFace);
    SoundManager::play("unhappySound");
    SoundManager::play("camera_smoke");
    ui->child("smoke").gotoAndPlay("go");
    // The take is spoilt: fog rolls over the same actor, who stops, and the screen goes dark before the next take, so
    // that the next one starts on a screen of its own.
    if (onTV.numChildren() > 0) dynamic_cast<MovieClip&>(onTV.childAt(0)).child("anim").gotoAndStop(1);
    tv.child("fog").gotoAndPlay("go");
    tween(onTV, switchOff).delay(screenGoesDark).alpha(0);
}
void VerbsExpView::finish() {
    ExpView::finish();
    stopActing(onTV);
}

}  // namespace kz
