/*
 * Drives the egg from rocking through its cracks to hatching. Each tap plays one animation, and
 * eggCrackLevel picks the sound, the visible cracks and whether the next tap hatches.
 */
#include "app/view/kivospace/KivoEgg.h"

#include "app/model/analytics/AnalyticsManager.h"
#include "app/sound/SoundManager.h"
#include "app/view/kivospace/KivoArt.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

constexpr std::array crackSounds{SOUND_EGG_CRACK_1, SOUND_EGG_CRACK_2, SOUND_EGG_CRACK_3, SOUND_EGG_CRACK_4};
constexpr Seconds pauseAfterHatching = 1s;

}  // namespace

KivoEgg::KivoEgg(MyKivoData& data, std::string petName)
    : clip(KivoArt::createOnRug("MyKivoEgg")), data(data), petName(std::move(petName)) {
    clip->name = "eggClip";
    clip->handCursor = true;
    clip->touchChildren = false;
    // Levels 0 to 3 crack, each with its own sound; at 4 the sounds are used up and the tap
    // hatches.
    clip->on(Event::click).add(this, [this] { eggCrackLevel < crackSounds.size() ? crack() : hatch(); });
    rock();
}

MovieClip& KivoEgg::show(std::string_view animation) {
    clip->gotoAndStop(animation);
    // Taps count only while the egg rocks, so a crack cannot be started twice and the level cannot
    // run past the sounds.
    clip->touchable = animation == "eggMove";
    // Each animation has its own eggSteps clip, which has to be brought to the current level.
    showCracks();
    return clip->child("anim");
}

void KivoEgg::showCracks() {
    clip->child("anim.eggSteps").gotoAndStop("crack" + std::to_string(eggCrackLevel));
}

void KivoEgg::rock() {
    show("eggMove");
}

void KivoEgg::crack() {
    MovieClip& anim = show("eggCrack");
    SoundManager::play(crackSounds.at(eggCrackLevel));
    // The new crack appears at the animation's own cue, not at the tap.
    anim.on("crack").addOnce(this, [this] {
        ++eggCrackLevel;
        showCracks();
    });
    anim.on("complete").addOnce(this, &KivoEgg::rock);
}

void KivoEgg::hatch() {
    MovieClip& anim = show("eggHatch");
    SoundManager::play(SOUND_EGG_HATCH);
    anim.on("hatched").addOnce(this, [this, &anim] {
        data.increaseXP(1);
        // The newborn is part of the hatching clip and takes on the pet's looks as it appears.
        KivoArt::dressAs(anim, petName);
        AnalyticsManager::logEvent("My Kivo: Egg hatched");
    });
    anim.on("complete").addOnce(this, [this, &anim] {
        anim.stop();
        data.addNewEvolutionTime(DataFormat::currentTimestamp());
        after(pauseAfterHatching, [this] { finished.dispatch(); });
    });
}

}  // namespace kz
