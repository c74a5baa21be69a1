/*
 * Wires the HUD's debug buttons to changes in the pet's data, then refreshes whatever shows that
 * data. The data is changed first in each handler, because gauges, locks and the pet read it when
 * they update.
 */
#include "app/view/kivospace/KivoDebugAids.h"

#include "app/view/kivospace/KivoHUD.h"
#include "app/view/kivospace/KivoPet.h"
#include "app/view/kivospace/KivoShop.h"
#include "app/view/kivospace/KivoSounds.h"
#include "runtime/text/TextField.h"

namespace kz {

// The handlers outlive this constructor, but its parameters are references, so they reach the
// objects themselves, which must live as long as the buttons can be clicked.
KivoDebugAids::KivoDebugAids(MyKivoData& data, KivoHUD& hud, KivoPet& pet, KivoShop& shop) : hud(hud), pet(pet) {
    onClick("btnGame", [&] {
        data.debug1Game();
        hud.updateHungerGauge(true);
        hud.updateSocialGauge(true);
        hud.updateMoneyCount();
        shop.updateLocks();
    });
    for (const auto& absence :
         {std::pair{"btnOneHour", &MyKivoData::debugOneHour}, std::pair{"btnSixHour", &MyKivoData::debugSixHour},
          std::pair{"btnOneDay", &MyKivoData::debugOneDay}}) {
        // The member pointer is copied because `absence` ends with the loop.
        onClick(absence.first, [&, stayAway = absence.second] {
            (data.*stayAway)();
            hud.updateHungerGauge();
            hud.updateSocialGauge();
        });
    }
    onClick("btnEvolve", [&] {
        data.debugEvolve();
        pet.evolveKivo();
    });
    onClick("btnNext", [this] { stepAnimation(1); });
    onClick("btnPrevious", [this] { stepAnimation(-1); });
    hud.clip->textField("animName").visible = true;
}

void KivoDebugAids::onClick(const char* button, const std::function<void()>& action) {
    MovieClip& aid = hud.clip->child(button);
    aid.visible = true;
    aid.on(Event::click).add(this, action);
}

void KivoDebugAids::stepAnimation(int step) {
    const std::vector<std::string> animations = KivoSounds::animations();
    const int count = static_cast<int>(animations.size());
    // Adding count keeps a step back from going negative: with 12 animations, index 0 and step -1
    // give 11. The list must not be empty, as count is the divisor.
    animationIndex = (animationIndex + step + count) % count;
    hud.clip->textField("animName").setText(animations.at(animationIndex));
    pet.changeAnimation(animations.at(animationIndex));
}

}  // namespace kz
