/*
 * Turns rubs and taps into laughs that grow louder. Each kind of touch has its own count, and a
 * beat of 500 ms judges what has come in since the last one. A laugh either starts at once or is
 * left in the pet's `nextAnimation`, so that the current one can finish first.
 */
#include "app/view/kivospace/KivoTickling.h"

#include <algorithm>

#include "app/view/kivospace/KivoPet.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

constexpr std::array laughs{ANIMATION_SMALL_LAUGH, ANIMATION_LAUGH, ANIMATION_LOUD_LAUGH};
// Per beat.
constexpr int fewestRubs = 11;
constexpr int fewestTaps = 3;

}  // namespace

KivoTickling::KivoTickling(KivoPet& pet) : pet(pet) {
    pet.clip->on(Event::pointerDown).add(this, &KivoTickling::onPress);
    pet.clip->on(Event::click).add(this, &KivoTickling::onTap);
    rubbing.beat.ticked.add(this, &KivoTickling::checkRubbing);
    tapping.beat.ticked.add(this, &KivoTickling::checkTapping);
}

// During other animations, such as eating, touches start no laugh and so cut nothing off.
bool KivoTickling::isTicklish() const {
    return pet.isKivoAvailable() || pet.shows(ANIMATION_JUMP) || pet.shows(ANIMATION_SLEEP) ||
           std::ranges::any_of(laughs, [this](const char* laugh) { return pet.shows(laugh); });
}

// The small laugh is left out because it is never queued here, only started directly.
bool KivoTickling::isLaughQueued() const {
    return pet.nextAnimation == ANIMATION_LAUGH || pet.nextAnimation == ANIMATION_LOUD_LAUGH;
}

void KivoTickling::onPress() {
    if (!pet.isKivoAvailable()) return;
    rubbing.count = 0;
    pet.clip->on(Event::pointerMove).add(this, &KivoTickling::onRub);
    // The release is awaited on the stage, as the finger may have left the pet by then.
    stage().on(Event::pointerUp).addOnce(this, &KivoTickling::onRelease);
}

void KivoTickling::onRelease() {
    pet.clip->on(Event::pointerMove).remove(this);
    if (rubbing.beat.isRunning()) checkRubbing();
}

void KivoTickling::onRub() {
    // The count goes up even while the beat runs, because `checkRubbing` needs it.
    if (++rubbing.count < fewestRubs || rubbing.beat.isRunning() || !isTicklish()) return;
    rubbing.count = 0;
    rubbing.phase = 1;
    rubbing.beat.restart();
    pet.changeAnimation(ANIMATION_SMALL_LAUGH);
}

// Fewer than 11 rubs in a beat end the bout and drop a laugh still waiting. Phase 1 queues the
// middle laugh once the small one shows, phase 2 the loud one once the middle one shows. The phase
// stays at 2, which keeps both indices in range.
void KivoTickling::checkRubbing() {
    if (std::exchange(rubbing.count, 0) < fewestRubs) {
        rubbing.beat.stop();
        if (isLaughQueued()) pet.nextAnimation.clear();
        return;
    }
    if (pet.shows(laughs.at(rubbing.phase - 1))) pet.nextAnimation = laughs.at(rubbing.phase);
    rubbing.phase = 2;
}

void KivoTickling::onTap() {
    if (!isTicklish()) return;
    // The first tap only opens the bout; those after it are counted.
    if (std::exchange(isBeingTapped, true)) {
        ++tapping.count;
        return;
    }
    if (pet.isKivoAvailable()) pet.changeAnimation(ANIMATION_JUMP);
    if (pet.shows(ANIMATION_SLEEP)) pet.changeAnimation(ANIMATION_JUMP, ANIMATION_SALUTATION);
    tapping.beat.restart();
}

void KivoTickling::checkTapping() {
    if (tapping.count == 0 || !isTicklish()) return endTapping();
    // The count is kept here, so these taps still count once the queued laugh has started.
    if (tapping.count >= fewestTaps && isLaughQueued()) return;
    if (std::exchange(tapping.count, 0) < fewestTaps) return;

    // After the loud laugh `isBeingTapped` stays set until an animation completes, so further taps
    // cannot open a new bout before that.
    if (tapping.phase == laughs.size()) {
        tapping.beat.stop();
        return pet.animationCompleted.addOnce(this, &KivoTickling::endTapping);
    }
    const char* laugh = laughs.at(tapping.phase);
    // The first laugh breaks off the jump; later ones wait their turn unless the pet is already
    // idle.
    if (tapping.phase++ == 0 || pet.isKivoAvailable()) return pet.changeAnimation(laugh);
    pet.nextAnimation = laugh;
}

void KivoTickling::endTapping() {
    tapping.beat.stop();
    tapping.count = 0;
    tapping.phase = 0;
    isBeingTapped = false;
}

}  // namespace kz
