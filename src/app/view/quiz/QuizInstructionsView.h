#pragma once

#include "app/model/constants/Constants.h"
#include "app/view/interfaces/ActivityInstructionsView.h"
#include "runtime/io/File.h"

namespace kz {

// Shows how the quiz is played, in one video for all themes, in front of the quiz itself.
class QuizInstructionsView : public ActivityInstructionsView {
    void init() override {
        hideStageForStageVideoInstructions(
            File::application(Constants::APP_ID + "/localAssets/includedAssets/videos/quizInstructions.mp4"));
    }
};

}  // namespace kz
