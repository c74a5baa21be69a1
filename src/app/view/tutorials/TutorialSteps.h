#pragma once

#include "app/view/tutorials/ATutorial.h"

// The steps of the guided tour. Each is stored as done, under its `step`, as soon as it is made: the first two for the
// whole device, the others for the open profile.
namespace kz {

struct TutorialHome : ATutorial {
    static constexpr const char* step = "home";
    explicit TutorialHome(const Ref<DisplayObject>& playBtn);
};

struct TutorialAccountSelection : ATutorial {
    static constexpr const char* step = "account";
    explicit TutorialAccountSelection(const Ref<DisplayObject>& account);
};

// Covers the carousel's current card with one of its own, which leads to the first theme.
struct TutorialThemeSelection : ATutorial {
    static constexpr const char* step = "themeSelection";
    explicit TutorialThemeSelection(const Ref<DisplayObject>& theme);

    Signal<std::string> themeClicked;
};

struct TutorialActivitySelection : ATutorial {
    static constexpr const char* step = "activitySelection";
    TutorialActivitySelection(const Ref<DisplayObject>& compButton, const Ref<DisplayObject>& expButton);
};

struct TutorialActivitySelection2 : ATutorial {
    static constexpr const char* step = "activitySelection2";
    TutorialActivitySelection2(const Ref<DisplayObject>& kivobookBtn, const Ref<DisplayObject>& fcBtn);
};

struct TutorialExpActivity : ATutorial {
    static constexpr const char* step = "expActivity";
    explicit TutorialExpActivity(const Ref<DisplayObject>& soundTool);
};

struct TutorialScores : ATutorial {
    static constexpr const char* step = "scores";
    TutorialScores(const Ref<DisplayObject>& rewardsBtn, int starScore);
};

}  // namespace kz
