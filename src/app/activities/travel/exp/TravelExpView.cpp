#include "app/activities/travel/exp/TravelExpView.h"

#include <utility>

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
    hideMouth();
    // After a skip the globe has just turned away from the last country: it shows the new one at once, and she points
    // at it.
    if (std::exchange(turnedAway, false)) {
        globe.gotoAndStop(key + "_color");
        activateSoundTool();
        return;
    }
    // Her hand sets the globe turning, and it stops on the country.
    SoundManager::play("globe");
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

// The hint bubble stays open until the next country closes it. While she is sorry the globe spins on by itself, so
// that the country nobody named is gone before she reaches for the next one, and the turn ends on that one: the globe
// never stands still on no country.
void TravelExpView::skip() {
    react(character, "wrongAnswer", "unhappy");
    inactivateSoundTool();
    turning.cancelAll();
    globe.gotoAndPlay("globe_tourne");
    globe.on("rotationComplete").addOnce(&turning, [this] { needNewItem.dispatch(); });
    SoundManager::play("globe");
    turnedAway = true;
}

}  // namespace kz
