#pragma once

#include <optional>

#include "runtime/display/MovieClip.h"

namespace kz {

// The skin around a mouth, which decides the colour of its lips.
enum class MouthType { classic, white, dark, veryDark };

// A character's mouth that opens with the voice which SoundManager is measuring.
class LipSyncMouth : public Owner {
public:
    LipSyncMouth(double scale, MouthType type);

    // With a delay, the mouth comes back after it, but never before the end of a longer wait asked before: a face
    // with a mouth of its own may outlast the next one to hide it.
    void hide(Seconds showAfter);
    void show();
    // Hidden, and coming back at a time set.
    [[nodiscard]] bool isComingBack() const { return backAt.has_value(); }

    const Ref<MovieClip> clip;

private:
    void follow(double level);

    double baseScale;
    std::string variant;
    std::optional<Seconds> backAt;
};

}  // namespace kz
