#pragma once

#include <string>

#include "runtime/display/Sprite.h"

namespace kz {

// What the speech engine manager needs of a push-to-talk button.
class SpeechButton : public Sprite {
public:
    virtual void showPushToTalkMode() = 0;
    virtual void showAnalyzingMode() = 0;
    virtual void showGoodResult() = 0;
    virtual void showWrongResult(bool useTryAgain) = 0;
    virtual void dispose() = 0;
    // On the stage, the part that the child presses to speak, which help points at: beside it, a button may hold others
    // (a speaker that says the word again), which help is not to seem to point at.
    [[nodiscard]] virtual Rect pressedBounds() const { return stageBounds(); }

    Signal<> startListening;
    // A debug result, "good" or "wrong", which ends the turn as the engine's would.
    Signal<std::string> cheatTriggered;
};

}  // namespace kz
