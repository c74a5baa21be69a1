#include "app/activities/travel/exp/TravelExpView.h"

#include "app/sound/SoundManager.h"

namespace kz {

TravelExpView::TravelExpView()
    : character(ui->child("char")),
      globe(ui->child("globe")),
      // Judy's face is free for the mouth whenever she rests: at the start and after each of her animations.
      mouth(*this, character, {.at = {430, 412}, .type = MouthType::white}) {
    character.setTouchEnabled(false);
    character.gotoAndPlay("idle");
    startSounds(0.5, {"globe", "happy", "unhappy"});
}

void TravelExpView::present(const std::string& key) {
    disposeKivoBubble();
    turning.cancelAll();
    character.gotoAndPlay("globe_tourne");
    SoundManager::play("globe");
    hideMouth();
    // Her hand sets the globe turning, and it stops on the country.
    character.on("startRotation").addOnce(&turning, [this, key] {
        globe.gotoAndPlay("globe_tourne");
        globe.on("rotationComplete").addOnce(&turning, [this, key] { globe.gotoAndStop(key + "_color"); });
    });
    activateSoundTool();
}

void TravelExpView::celebrate() {
    react(character, "goodAnswer", "happy");
    inactivateSoundTool();
}

// The hint bubble stays open until the next country closes it.
void TravelExpView::skip() {
    react(character, "wrongAnswer", "unhappy");
    inactivateSoundTool();
}

}  // namespace kz
