#pragma once

#include "app/view/interfaces/ChildScreen.h"

namespace kz {

// The start screen: play, the doors to the parents area, the music switch and the other editions.
class HomeView : public ChildScreen {
public:
    HomeView();

    Signal<> playClicked, parentClicked, supportClicked;
    // No control raises it at present: the advent calendar is out of season.
    Signal<> calendarClicked;

private:
    void switchMusic(bool on);
    void showMusicSwitch();
};

}  // namespace kz
