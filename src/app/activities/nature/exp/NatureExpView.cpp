#include "app/activities/nature/exp/NatureExpView.h"

#include "app/activities/PersonRig.h"
#include "app/sound/SoundManager.h"

namespace kz {
namespace {

// The thing met before stands just ahead of Charles: it fades as he sets off, before the scroll carries it over him.
constexpr Seconds passedFadeTime = 400ms;

}  // namespace

NatureExpView::NatureExpView() : WalkingView(natureWalk) {
    startSounds(1, {"happy", "unhappy", "eagle_angry", "eagle_right"});
    addMouthForLipSync({398, 506}, 0.7);
}

Ref<MovieClip> NatureExpView::makeItem(const std::string& key) {
    auto item = getClip("item");
    item->gotoAndStop(key);
    return item;
}

void NatureExpView::settingOff() {
    MovieClip& container = ui->child("itemContainer");
    if (container.numChildren() < 2) return;
    DisplayObject& passed = container.childAt(container.numChildren() - 2);
    passed.cacheAsBitmap = true;
    tween(passed, passedFadeTime).alpha(0);
}

void NatureExpView::celebrate() {
    react("goodAnswer", "happy", "eagle_right");
}

void NatureExpView::skip() {
    react("wrongAnswer", "unhappy", "eagle_angry");
}

// The mouth is back as his glad or sorry face ends, should the next walk not have begun by then.
void NatureExpView::react(const char* label, const char* sound, const char* eagle) {
    disposeKivoBubble();
    inactivateSoundTool();
    ActivityView::react(ui->child("char"), label, sound, personFaceTime);
    SoundManager::play(eagle);
}

}  // namespace kz
