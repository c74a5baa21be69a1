#pragma once

#include "app/view/interfaces/StarCountUp.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// Ends every game: counts the good answers up, lights the stars, shows the chilis won, and leads on.
class ScoresView : public Sprite {
public:
    ScoresView();

    // In the game that is selected.
    static int starsFor(int count);

    void quit();

    Signal<> quitClicked, replayClicked, kivoBookClicked, rewardsClicked;

private:
    void celebrate();
    void showChilis(int chilis);

    Ref<MovieClip> ui;
    int goodAnswers;
    StarCountUp countUp;
};

}  // namespace kz
