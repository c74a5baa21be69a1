#include "app/activities/kitchen/exp/KitchenExpView.h"

#include "app/sound/SoundManager.h"

namespace kz {
namespace {

constexpr Seconds stainGoes = 500ms;
// As long as her glad and sorry faces, which have mouths of their own.
constexpr Seconds cleaning = 1500ms, sorry = 1800ms;

}  // namespace

KitchenExpView::KitchenExpView() : bubble(*this, ui->child("bubble"), {148, 118}), sparkles(getClip("sparkles")) {
    // Over the whole kitchen, at the spot of the thing cleaned.
    ui->addChild(sparkles);
    sparkles->setTouchEnabled(false);
    sparkles->gotoAndStop("rest");
    startSounds(1, {"liza_tache", "liza_nettoie"});
    addMouthForLipSync({285, 502});
}

void KitchenExpView::present(const std::string& key) {
    activateSoundTool();
    current = key;
    bubble.show(key);
}

void KitchenExpView::celebrate() {
    inactivateSoundTool();
    disposeKivoBubble();
    bubble.hide();
    react("goodAnswer", cleaning);
    SoundManager::play("liza_nettoie");
    sparkles->gotoAndPlay(current);
    tween(ui->child("stains." + current), stainGoes).alpha(0);
}

// The stain stays, and so does the speech button.
void KitchenExpView::skip() {
    disposeKivoBubble();
    bubble.hide();
    react("wrongAnswer", sorry);
    SoundManager::play("liza_tache");
}

}  // namespace kz
