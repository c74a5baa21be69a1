// The two screens that no other screen opens.

#include "app/model/dataschemes/UserData.h"
#include "app/sprites/Button.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/AdventCalendarView.h"
#include "app/view/interfaces/FirstLaunchTutorialView.h"
#include "app/view/interfaces/HomeView.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

using namespace std::chrono;

class AdventCalendarTest : public MenuTest {
protected:
    // How many cards are open, then how many can be opened.
    std::pair<int, int> openOn(year_month_day date) {
        // Noon UTC keeps the date the same in any time zone less than twelve hours away.
        app->machine().clock().setUnixTime((sys_days(date) + 12h).time_since_epoch());
        // The previous calendar goes first, so that the cards counted below belong to a view made
        // after the clock was set.
        MainView::instance().removeViews<AdventCalendarView>();
        MainView::instance().addInterface(make<AdventCalendarView>());
        std::array<int, 4> onFrame{};
        for (const auto& card : Driver::findAll<MovieClip>(shown("calendarContainer"))) {
            // Frame 2 counts as a card that can be opened, frame 3 as an open one; at() throws for
            // a frame above 3.
            if (card->clipName() == "CalendarCard") ++onFrame.at(card->currentFrame());
        }
        return {onFrame[3], onFrame[2]};
    }
};

TEST_F(AdventCalendarTest, CardsOpenByDateSpeakAndAreRememberedForTheYear) {
    launchWithProfiles(0);
    Owner listening;
    std::vector<std::string> heard;
    soundLibrary().started.add(&listening, [&](const std::string& id) { heard.push_back(id); });
    EXPECT_EQ(openOn(2019y / 11 / 30), std::pair(0, 0));
    EXPECT_EQ(openOn(2019y / 12 / 5), std::pair(0, 5));
    // Tapping holly again repeats its word without the opening sound, and reindeer must stay
    // silent on 5 December.
    for (const char* card : {"holly", "holly", "reindeer"}) {
        app->tap(card);
        app->wait(300ms);
    }
    EXPECT_EQ(heard, (std::vector<std::string>{"calendrier_mot_trouve", "holly", "holly"}));
    // Holly moves from the second count to the first, and the total stops at 24 although the day
    // is the 27th.
    EXPECT_EQ(openOn(2019y / 12 / 27), std::pair(1, 23));
    // A card is remembered by name and year, so holly2019 does not count in 2020 and all 24 can be
    // opened again.
    EXPECT_EQ(openOn(2020y / 3 / 1), std::pair(0, 24));

    for (int flick = 0; flick < 3; ++flick) {
        app->drag({667, 600}, {667, 200});
        app->wait(600ms);
    }
    app->tap("santa");
    EXPECT_EQ(UserData::calendarCardsOpened, (std::vector<std::string>{"holly2019", "santa2020"}));
    app->tap("btnBack");
    EXPECT_FALSE(soundLibrary().has("santa"));
}

using FirstLaunchTest = MenuTest;

TEST_F(FirstLaunchTest, MakesAProfileAndEndsOnceAValidFormHasMadeAnAccount) {
    launchWithProfiles(0);
    UserData::logOutParentAccount();
    const auto view = MainView::instance().addInterface(make<FirstLaunchTutorialView>());
    bool finished = false;
    view->tutoFinished.add(&Owner::forever(), [&] { finished = true; });
    app->tap("btnDiscoverKivos");
    app->back();
    app->tap("btnDiscoverKivos");
    createProfile(*app, "Ana", "004");
    EXPECT_FALSE(AccountManager::currentAccountSelected);
    EXPECT_EQ(shown("avatar").currentFrame(), 4);

    struct Typing {
        const char* field;
        const char* text;
        bool complete;
    };
    // Each row adds to what its field already holds. After the fourth the address is whole but
    // both passwords have five characters, after the fifth they differ, and the sixth makes both
    // 123456.
    for (const auto& [field, text, complete] : {Typing{"emailTF", "ana@example", false},
                                                {"passwordTF", "12345", false},
                                                {"passwordTF2", "12345", false},
                                                {"emailTF", ".org", false},
                                                {"passwordTF", "6", false},
                                                {"passwordTF2", "6", true}}) {
        app->tap(shown<DisplayObject>(field).localToGlobal({440, 20}));
        app->type(text);
        EXPECT_EQ(shown<Button>("btnCreateAccount").isActivated(), complete) << field << text;
    }
    app->tap("btnCreateAccount");
    // The end may come some time after the tap, so the results are read only once it has been
    // signalled.
    EXPECT_TRUE(app->waitUntil([&] { return finished; }));
    EXPECT_EQ(UserData::email, "ana@example.org");
    EXPECT_FALSE(view->isOnStage());
}

}  // namespace
}  // namespace kz
