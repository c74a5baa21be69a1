#pragma once

#include "app/view/interfaces/ChildScreen.h"

namespace kz {

// The first menu of an open profile: the games, the pet and, where there is one, the video quiz.
class SectionSelectionView : public ChildScreen {
public:
    explicit SectionSelectionView(bool showVideos);

    Signal<> activityClicked, videoQuizClicked, backClicked;
    // With the name of this menu, to come back to.
    Signal<std::string> myKivoClicked;

private:
    void onPress(const Event& press);
    void openVideoQuiz();
};

}  // namespace kz
