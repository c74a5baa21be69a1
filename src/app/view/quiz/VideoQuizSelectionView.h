#pragma once

#include <optional>

#include "app/view/interfaces/ChildScreen.h"
#include "app/view/quiz/CoverStrip.h"
#include "runtime/display/BitmapData.h"

namespace kz {

// The carousel of stories. A tap on a cover centres it and slides out its two buttons, for the video and for the quiz.
class VideoQuizSelectionView : public ChildScreen {
public:
    struct Entry {
        std::string title, id;
        std::optional<BitmapData> bitmap;
        bool comingSoon = false;
        bool hasQuiz = true;
    };

    VideoQuizSelectionView();

    void createThemes(const std::vector<Entry>& entries);
    // A play button makes the view deaf to its buttons until this is called.
    void enableListeners();
    // Shows that cover's buttons and hides those of all others.
    void animateOut(const MovieClip* chosen);

    // With the theme's id.
    Signal<std::string> playVideoClicked, playQuizClicked;
    Signal<> backClicked;
    // A grown-up has passed the gate behind a coming-soon cover.
    Signal<> parentsAreaRequested;

private:
    void addCover(const Entry& entry);
    void onPress(const Event& press);
    void onCoverTapped();
    void onDispose() override;

    Ref<CoverStrip> strip;
    Ref<MovieClip> currentTheme;
    // Where a cover's buttons hide, and where they show.
    double panelRestY = 0;
    double panelOpenY = 0;
    Owner presses;
};

}  // namespace kz
