#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// The hint: a bubble with the picture of the word that the child is looking for, hanging under the word-book button or,
// `said` by someone of the scene, with its middle at its origin. Its tail turns to whoever says it.
class KivoBubble : public Sprite {
public:
    KivoBubble(const std::string& item, int level, bool said = false);

    // Says the word; `withMouth`, the lip-sync mouth of the one who says it moves with it.
    void speak(bool withMouth = false) const;
    // Also silences its voice.
    void dismiss();

    // The middle of the round bubble, on the stage, and its radius there.
    [[nodiscard]] Point middle() const;
    [[nodiscard]] double radius() const;
    // Turns the tail to the speaker, so that it stops short of that box; with no room for it, the tail goes.
    void pointAt(Rect speaker);
    void hideTail();

private:
    std::string voice;
    Ref<MovieClip> art;
};

}  // namespace kz
