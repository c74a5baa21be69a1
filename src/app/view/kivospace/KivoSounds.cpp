/*
 * Plays one sound at a time on each of two voices: a new sound stops the one before it on its own
 * voice and leaves the other alone. Natural ends and faded effects are both reported through
 * `soundEnded`, after which a listener can ask `isPlaying` about the other voice.
 */
#include "app/view/kivospace/KivoSounds.h"

#include "app/model/kivospace/MyKivoConstants.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {
namespace {

using namespace MyKivoConstants;

// Showing and hiding the sign share a sound, as do the small and the middle laugh. The map keeps
// its keys sorted, so `animations` returns them in that order and not in this one.
const std::map<std::string, const char*> soundByAnimationList{
    {ANIMATION_DRINK, SOUND_DRINK},
    {ANIMATION_EAT, SOUND_EAT},
    {ANIMATION_SALUTATION, SOUND_SALUTATION},
    {ANIMATION_ENOUGH_FOOD, SOUND_ENOUGH_FOOD},
    {ANIMATION_FART, SOUND_FART},
    {ANIMATION_FULFILLMENT, SOUND_FULFILLMENT},
    {ANIMATION_GROWTH, SOUND_GROWTH},
    {ANIMATION_SHOW_SIGN, SOUND_HIDE_SIGN},
    {ANIMATION_HIDE_SIGN, SOUND_HIDE_SIGN},
    {ANIMATION_JUMP, SOUND_JUMP},
    {ANIMATION_SMALL_LAUGH, SOUND_LAUGH},
    {ANIMATION_LAUGH, SOUND_LAUGH},
    {ANIMATION_LOUD_LAUGH, SOUND_LOUD_LAUGH},
    {ANIMATION_SLEEP, SOUND_SLEEP},
    {ANIMATION_TAKE_POTION, SOUND_TAKE_POTION},
    {ANIMATION_THANKS, SOUND_THANKS},
    {ANIMATION_WORD_HAPPY, SOUND_WORD_HAPPY},
    {ANIMATION_WORD_UNHAPPY, SOUND_WORD_UNHAPPY},
    {ANIMATION_YUMMY, SOUND_YUMMY},
    {ANIMATION_FOOD_ROLL_OVER, SOUND_FOOD_ROLLOVER},
    {ANIMATION_LOVE, SOUND_LOVE},
};

constexpr Seconds effectFade = 100ms;

}  // namespace

std::vector<std::string> KivoSounds::animations() {
    std::vector<std::string> names;
    names.reserve(soundByAnimationList.size());
    for (const auto& entry : soundByAnimationList) names.push_back(entry.first);
    return names;
}

// `voice` is the member itself, so the new channel replaces the old one there. The replaced sound
// reports no end. The library may give no channel, and then no end is reported either.
void KivoSounds::play(Ref<SoundChannel>& voice, const std::string& id) {
    if (voice) voice->stop();
    voice = soundLibrary().play(id);
    if (voice) voice->completed.add(this, [this] { soundEnded.dispatch(); });
}

void KivoSounds::playAnimationSound(const std::string& animation) {
    const auto sound = soundByAnimationList.find(animation);
    if (sound != soundByAnimationList.end()) play(currentAnimationSound, sound->second);
}

// The signal goes out after the sound was requested, and even if no channel came of it.
void KivoSounds::playSFXSound(const std::string& id) {
    play(currentSFXSound, id);
    effectStarted.dispatch();
}

void KivoSounds::endSFXSound(const std::string& id) {
    if (!soundLibrary().isPlaying(id)) return;
    soundLibrary().fadeTo(id, 0, effectFade);
    // A sound that is stopped does not report its end.
    after(2 * effectFade, [this] { soundEnded.dispatch(); });
}

// A voice keeps its channel after the sound has ended, so having one is not enough.
bool KivoSounds::isPlaying() const {
    return (currentAnimationSound && !currentAnimationSound->isOver()) ||
           (currentSFXSound && !currentSFXSound->isOver());
}

void KivoSounds::dispose() {
    close();
    for (const auto& voice : {currentAnimationSound, currentSFXSound}) {
        if (voice) voice->stop();
    }
}

}  // namespace kz
