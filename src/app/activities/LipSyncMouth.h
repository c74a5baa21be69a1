#pragma once

#include <optional>
#include <string>

#include "runtime/display/MovieClip.h"

namespace kz {

// The skin around a mouth, which decides the colour of its lips; or a bird's beak, which opens along itself.
enum class MouthType { classic, white, dark, veryDark, beak };

// A character's mouth that opens with the voice which SoundManager is measuring.
class LipSyncMouth : public Owner {
public:
    LipSyncMouth(double scale, MouthType type);

    // With a delay, the mouth comes back after it, but never before the end of a longer wait asked before: a face
    // with a mouth of its own may outlast the next one to hide it.
    void hide(Seconds showAfter);
    // The same, for a face with a mouth of its own that `face` shows at `label`: the mouth comes back as soon as the
    // face has left it, on that very frame, and after `atMost` at the latest.
    void hideWhile(const Ref<MovieClip>& face, const std::string& label, Seconds atMost);
    void show();
    // Hidden, and coming back at a time set.
    [[nodiscard]] bool isComingBack() const { return backAt.has_value(); }

    const Ref<MovieClip> clip;

private:
    void follow(double level);
    void watch(const Ref<MovieClip>& face, const std::string& label);

    double baseScale;
    std::string variant;
    std::optional<Seconds> backAt;
    // Looks each frame whether the face that has the mouth's place has left it.
    Owner faceWatch;
};

}  // namespace kz
