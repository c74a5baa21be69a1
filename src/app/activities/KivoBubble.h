#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

// The hint: a bubble with the picture of the word that the child is looking for.
class KivoBubble : public Sprite {
public:
    KivoBubble(const std::string& item, int level);

    void speak() const;
    // Also silences its voice.
    void dismiss();

private:
    std::string voice;
};

}  // namespace kz
