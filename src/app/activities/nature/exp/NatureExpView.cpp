#include "app/activities/nature/exp/NatureExpView.h"

#include "app/sound/SoundManager.h"

namespace kz {

NatureExpView::NatureExpView() : WalkingView(natureWalk) {
    startSounds(1, {"happy", "unhappy", "eagle_angry", "eagle_right"});
    addMouthForLipSync({398, 506}, 0.7);
}

Ref<MovieClip> NatureExpView::makeItem(const std::string& key) {
    auto item = getClip("item");
    item->gotoAndStop(key);
    return item;
}

void NatureExpView::celebrate() {
    react("goodAnswer", "happy", "eagle_right");
}

void NatureExpView::skip() {
    react("wrongAnswer", "unhappy", "eagle_angry");
}

// The mouth stays away until the next arrival.
void NatureExpView::react(const char* label, const char* sound, const char* eagle) {
    disposeKivoBubble();
    inactivateSoundTool();
    ActivityView::react(ui->child("char"), label, sound);
    SoundManager::play(eagle);
}

}  // namespace kz
