#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

// The hint: a bubble with the picture of the word that the child is looking for, hanging under the word-book button or,
// `said` by someone of the scene, with its tail pointing right at them.
class KivoBubble : public Sprite {
public:
    KivoBubble(const std::string& item, int level, bool said = false);

    void speak() const;
    // Also silences its voice.
    void dismiss();

private:
    std::string voice;
};

}  // namespace kz
