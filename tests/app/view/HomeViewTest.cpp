/*
 * Drives the home screen by taps and the back key: the tutorial, the arithmetic gate for parents,
 * the music switch, the store pages and the corner buttons. The tests read questions and answers
 * from the screen as a player would, then look at the simulated device for pages opened, alerts
 * shown or the app having exited.
 */
#include <gmock/gmock.h>

#include "app/model/dataschemes/UserData.h"
#include "app/sound/SoundManager.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/HomeView.h"
#include "platform/Settings.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

using HomeViewTest = MenuTest;

TEST_F(HomeViewTest, TheTutorialIgnoresAnEarlyTapPutsThePlayButtonBackAndComesOnce) {
    launchWithProfiles(0);
    // With the list of completed tutorials empty, the next HomeView shows its tutorial. The
    // button's usual place is measured on the home screen that is already open.
    UserData::tutorialCompletionList->clear();
    const Point play = middleOf("btnPlay");
    const auto home = MainView::instance().addInterface(make<HomeView>());
    app->wait(300ms);
    // At 300 ms the tap comes too early and the dark background stays; the same tap after another
    // 300 ms closes it.
    app->tap("darkBG");
    ASSERT_TRUE(isShown("darkBG"));
    EXPECT_EQ(middleOf("btnPlay"), play);
    app->wait(300ms);
    app->tap("darkBG");
    EXPECT_FALSE(isShown("darkBG"));
    EXPECT_EQ(middleOf("btnPlay"), play);
    app->tap("btnPlay");
    EXPECT_TRUE(home->isDisposed());

    // A second home screen must find the tutorial already done.
    MainView::instance().addInterface(make<HomeView>());
    EXPECT_FALSE(isShown("darkBG"));
}

TEST_F(HomeViewTest, OnlyTheRightAnswerPassesTheGateAndTheBackKeyClosesItBeforeTheApp) {
    launchWithProfiles(0);
    const Ref<HomeView> home = Driver::findAll<HomeView>().at(0);
    for (const std::string way : {"wrong", "btnClose", "key"}) {
        app->tap("btnParentSection");
        int dividend = 0;
        int divisor = 1;
        ASSERT_EQ(std::sscanf(textOf("question").c_str(), "%d / %d = ?", &dividend, &divisor), 2);
        // Multiplying back checks the answer without dividing: for "12 / 3 = ?" the right answer 4
        // gives 4 * 3 = 12.
        EXPECT_EQ(std::stoi(textOf("good.answer")) * divisor, dividend);
        way == "key" ? app->back() : app->tap(way);
        EXPECT_FALSE(isShown("question")) << way;
        EXPECT_FALSE(home->isDisposed() || Runtime::current().hasExited()) << way;
    }
    app->tap("btnParentSection");
    app->tap("good");
    EXPECT_TRUE(home->isDisposed());

    openPlace(*app, "home");
    // With no gate open, the same key leaves the app.
    app->back();
    EXPECT_TRUE(Runtime::current().hasExited());
}

TEST_F(HomeViewTest, MusicSwitchedOffStaysOffThroughTheMenus) {
    launchWithProfiles(1);
    EXPECT_TRUE(soundLibrary().isPlaying(SoundManager::themeSound));
    app->tap("btnMusicOff");
    // Opening other menus must not start the music again; only the switch may do that.
    openPlace(*app, "activities", "numbers020");
    openPlace(*app, "home");
    EXPECT_FALSE(soundLibrary().isPlaying(SoundManager::themeSound));
    EXPECT_FALSE(isShown("btnMusicOff"));
    app->tap("btnMusicOn");
    EXPECT_TRUE(soundLibrary().isPlaying(SoundManager::themeSound));
}

TEST_F(HomeViewTest, TheOtherEditionsStorePagesLieBehindTheGate) {
    launchWithProfiles(0);
    // Only the French edition has a package name here.
    platform().settings = std::make_shared<Settings>(Settings::Values{{"KZFrenchPackageID", "org.example.french"}});
    app->tap("crossPromo");
    // A wrong answer opens nothing, a right one opens the French page, and the right one for the
    // other button can only raise an alert. One page and one alert in total prove all three.
    for (const auto& [button, answer] :
         {std::pair{"btnDownload2", "wrong"}, {"btnDownload2", "good"}, {"btnDownload1", "good"}}) {
        app->tap(button);
        app->tap(answer);
    }
    const ScriptedDevice& device = app->machine().device();
    EXPECT_THAT(device.webPages, testing::ElementsAre(testing::EndsWith("store/apps/details?id=org.example.french")));
    EXPECT_EQ(device.alerts.size(), 1) << "the English edition has no page";
}

TEST_F(HomeViewTest, CornerButtonsFollowTheWindow) {
    launchWithProfiles(0);
    // The second window is much wider for its height, and the button must keep its distance of 20
    // from both edges.
    for (const Size size : {Size{1024, 768}, Size{1600, 738}}) {
        app->window().resize(size);
        app->wait(100ms);
        const Rect box = shown("crossPromo").stageBounds();
        EXPECT_NEAR(box.right(), size.width - 20, 4);
        EXPECT_NEAR(box.bottom(), size.height - 20, 4);
    }
}

}  // namespace
}  // namespace kz
