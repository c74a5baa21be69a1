#pragma once

#include "app/view/interfaces/ChildScreen.h"

namespace kz {

// Twenty-four cards, one for each day of Advent, that open on a picture and say its word.
class AdventCalendarView : public ChildScreen {
public:
    AdventCalendarView();

    // At the end of the teardown.
    Signal<> backClicked;

protected:
    void onDispose() override;

private:
    enum class Face { locked = 1, closed, opened };

    void addCard(const std::string& key, int index, bool openable);
    void startSwipe();
    void endSwipe(const Event& release, double startSwipePosition);
    void open(MovieClip& card);
    static void show(MovieClip& card, Face face);

    MovieClip& swipeSprite;
};

}  // namespace kz
