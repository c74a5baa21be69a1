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

    Signal<> startListening;
    // A debug result, "good" or "wrong", which ends the turn as the engine's would.
    Signal<std::string> cheatTriggered;
};

}  // namespace kz
