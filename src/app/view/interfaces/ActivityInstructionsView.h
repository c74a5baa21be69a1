#pragma once

#include "app/view/ADisposableView.h"

namespace kz {

class File;

// Shows how a game is played, in a video in front of its decor, and asks for the game when that ends or is closed.
class ActivityInstructionsView : public ADisposableView {
public:
    ActivityInstructionsView();

    Signal<> launchActivityClicked;

protected:
    // Once the view is on the stage: builds the screen, then opens the overlay.
    virtual void init();
    void hideStageForStageVideoInstructions(const File& video);
    void closeInstructions();
    void onDispose() override;
};

}  // namespace kz
