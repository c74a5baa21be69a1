#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

// Asks whether the child really wants to leave a game, a video or a quiz. The back key stays with the screen under it.
class QuitPopUp : public Sprite {
public:
    explicit QuitPopUp(std::string_view descriptionId);

    // Takes no more answers, and leaves the display when it has faded.
    void fadeAway();

    // With true for "Yes".
    Signal<bool> answered;
};

}  // namespace kz
