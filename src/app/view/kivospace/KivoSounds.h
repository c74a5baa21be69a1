#pragma once

#include "runtime/sound/SoundChannel.h"

namespace kz {

// The pet area's two voices, one for the pet's animations and one for effects. The pet must not hear and repeat them,
// so it is told when they sound.
class KivoSounds : public Owner {
public:
    // The animations that have a sound.
    static std::vector<std::string> animations();

    // An animation without a sound lets the one before play on.
    void playAnimationSound(const std::string& animation);
    void playSFXSound(const std::string& id);
    // Fades that effect out, if it is still playing.
    void endSFXSound(const std::string& id);
    [[nodiscard]] bool isPlaying() const;
    void dispose();

    Signal<> effectStarted;
    // One of the two is over; the other may still be playing.
    Signal<> soundEnded;

private:
    void play(Ref<SoundChannel>& voice, const std::string& id);

    Ref<SoundChannel> currentAnimationSound;
    Ref<SoundChannel> currentSFXSound;
};

}  // namespace kz
