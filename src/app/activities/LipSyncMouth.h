#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// The skin around a mouth, which decides the colour of its lips.
enum class MouthType { classic, white, dark, veryDark };

// A character's mouth that opens with the voice which SoundManager is measuring.
class LipSyncMouth : public Owner {
public:
    LipSyncMouth(double scale, MouthType type);

    // With a delay, the mouth comes back after it.
    void hide(Seconds showAfter);
    void show();

    const Ref<MovieClip> clip;

private:
    void follow(double level);

    double baseScale;
    std::string variant;
};

}  // namespace kz
