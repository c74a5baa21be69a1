#pragma once

#include <vector>

#include "app/view/popups/QuitPopUp.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// What lies over every game: the time and the score, the quit and word-book buttons, and the quit pop-up.
class ActivityBar : public Sprite {
public:
    ActivityBar();

    void showTime(const std::string& seconds);
    void showScore(int goodAnswers);
    // Hangs a hint under the word-book button.
    void addHint(const Ref<DisplayObject>& bubble);
    // Does nothing while the pop-up is open.
    void askToQuit();
    // Its buttons go while the word book lies over the game, whose own close button stands beside them.
    void showButtons(bool shown);
    // The boxes on the stage of the time and score panel and the two buttons, under which nothing should show.
    [[nodiscard]] std::vector<Rect> covered() const;
    // The word-book button's drawn box on the stage, which a hint of its own points at.
    [[nodiscard]] Rect wordBook() const;

    Signal<> kivoBookClicked;
    Signal<> quitAsked;
    // With true for "Yes".
    Signal<bool> quitAnswered;

private:
    void layOut();

    Ref<MovieClip> ui;
    Ref<Sprite> hints;
    Ref<QuitPopUp> popUpQuitConfirm;
};

}  // namespace kz
