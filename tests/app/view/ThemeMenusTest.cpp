/*
 * Walks through the menus between home and a game: the sections, the strip of theme cards and the
 * activities of a theme. The tests check the tutorials of the first visits, how the strip moves
 * and settles, which themes open, how stars and chilis won come back into the menus, and what is
 * refused without a network. Most of them start with a single profile and read their results from
 * AccountManager and from the views on the stage. The strip belongs to its screen, so strip()
 * looks it up afresh at each call instead of keeping it.
 */
#include "app/KivoZam.h"
#include "app/activities/ActivityController.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/MainController.h"
#include "app/model/ActivityContent.h"
#include "app/model/dataschemes/UserData.h"
#include "app/view/interfaces/ActivitySelectionView.h"
#include "app/view/interfaces/ThemeStrip.h"
#include "platform/Settings.h"
#include "players/Players.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

class ThemeMenusTest : public MenuTest {
protected:
    void start(const std::string& edition = "spanish") { launchWithProfiles(1, {.machine = {.edition = edition}}); }
    static ThemeStrip& strip() { return shown<ThemeStrip>("themes"); }
    // Gives a point on the stage, while the strip's own method of the same name gives the card's
    // index.
    static Point currentCard() { return strip().childAt(strip().currentCard()).stageBounds().center(); }

    // With a real service in the settings, the app believes the device about its network.
    void goOffline() {
        platform().settings = std::make_shared<Settings>(Settings::Values{{"fileStoreURL", "http://127.0.0.1:9/"}});
        app->machine().device().setConnection(Connection::none);
        app->wait(100ms);
    }
};

TEST_F(ThemeMenusTest, TheTutorialsLeadThroughTheFirstVisitsOneAtATime) {
    start();
    openPlace(*app, "sections");
    EXPECT_FALSE(isShown("btnVideoSection"));
    app->tap("btnActivitySection");
    app->tap("btnTutorialTheme");
    app->waitForScreen("ActivitySelectionView");
    EXPECT_EQ(AccountManager::currentThemeSelected, "numbers020");

    // Each visit to the theme's activities highlights the next thing: comp_1 first, then the book,
    // then nothing. What is lifted out of the dark shares a parent with the veil, and leaving the
    // screen must take the veil away.
    for (const std::string lifted : {"comp_1", "btnKivoBook"}) {
        app->wait(2s);
        EXPECT_EQ(shown(lifted).parent(), shown("darkBG").parent());
        openPlace(*app, "themes");
        EXPECT_FALSE(isShown("darkBG"));
        app->tap("numbers020");
    }
    app->wait(2s);
    EXPECT_FALSE(isShown("darkBG"));
}

TEST_F(ThemeMenusTest, TheStripAlwaysSettlesOnACardAndOnlyATapOpensOne) {
    start();
    openPlace(*app, "themes");
    const Point middle = currentCard();
    // Drags from the middle, gives the strip three seconds to come to rest, and checks that some
    // card stands exactly where the first one stood and that the large dot belongs to it.
    const auto cardAfter = [&](double move, Seconds time) {
        app->drag(middle, middle + Point{move, 0}, time);
        app->wait(3s);
        EXPECT_NEAR(currentCard().x, middle.x, 1) << move;
        EXPECT_EQ(shown<Sprite>("dots").childAt(strip().currentCard()).localBounds().width, 36) << "the large dot";
        return strip().currentCard();
    };
    // The strip starts at card 0, so a pull to the right goes past its end and springs back. A
    // slow -40 is enough for the next card, and a flick of -400 from there must pass at least two.
    EXPECT_EQ(cardAfter(300, 100ms), 0) << "past the end";
    EXPECT_EQ(cardAfter(-40, 1s), 1) << "slowly";
    EXPECT_GE(cardAfter(-400, 100ms), 3) << "a flick goes further than a drag can reach";

    const DisplayObject& neighbour = strip().childAt(strip().currentCard() + 1);
    // Copied along with the position, because the card belongs to a screen that is left before the
    // name is compared.
    const std::string theme = neighbour.name;
    const Point at = neighbour.stageBounds().center();
    // A movement of 19 still counts as a tap, and the card opened is the neighbour, not the one in
    // the middle.
    app->drag(at, at + Point{19, 0});
    app->waitForScreen("ActivitySelectionView", 1s);
    EXPECT_EQ(AccountManager::currentThemeSelected, theme);
    app->back();
    app->waitForScreen("ThemeSelectionView");
    EXPECT_EQ(strip().childAt(strip().currentCard()).name, theme);
}

// Cards off the screen are left out of the picture, and every card that comes into it shows.
TEST_F(ThemeMenusTest, EveryCardOnTheScreenShowsWhereverTheStripStands) {
    start();
    openPlace(*app, "themes");
    const Size size = stage().size();
    const Rect screen{0, 0, static_cast<double>(size.width), static_cast<double>(size.height)};
    // A card that touches the screen must be visible. One outside may be either, but at least one
    // has to be hidden, or the check would also pass with nothing left out.
    const auto expectOnlyThoseInView = [&](const char* when) {
        int hidden = 0;
        for (int index = 0; index < strip().numChildren(); ++index) {
            const DisplayObject& card = strip().childAt(index);
            if (card.stageBounds().intersects(screen)) {
                EXPECT_TRUE(card.visible) << card.name << ", " << when;
            }
            hidden += card.visible ? 0 : 1;
        }
        EXPECT_GT(hidden, 0) << when;
    };
    expectOnlyThoseInView("at rest");
    strip().slideTo(strip().numChildren() - 1, 1s);
    // 25 steps of 50 ms make 1.25 s, longer than the slide of 1 s, so the last looks are at the
    // strip resting at its far end.
    for (int step = 0; step < 25; ++step) {
        app->wait(50ms);
        expectOnlyThoseInView("sliding");
    }
}

TEST_F(ThemeMenusTest, AStoreBuildAnnouncesTwoComingThemesThatDoNotOpen) {
    start("english");
    app->machine().clock().setUnixTime(0ms);
    openPlace(*app, "themes");
    const int released = static_cast<int>(ActivityContent::getThemesAvailableList().size());
    ASSERT_EQ(strip().numChildren(), released + 2);
    EXPECT_EQ(UserData::themeAvailability.front(), "numbers020,available: available");
    // Cards count from 0, so the released themes end at released - 1 and this index is the first
    // of the two that are only announced.
    strip().jumpTo(released);
    app->tap(currentCard());
    app->wait(2s);
    EXPECT_EQ(Driver::screen(), "ThemeSelectionView");
}

TEST_F(ThemeMenusTest, TheFirstActionWinsAndStarsShowOnTheWayBack) {
    start();
    openPlace(*app, "activities", "colors");
    EXPECT_TRUE(UserData::isThemeDownloaded("colors"));
    // All four taps come before the screen has changed, and only the first may count: level 2
    // starts, not 3, and neither the way back nor the rewards open.
    for (const char* button : {"comp_2", "comp_3", "btnBack", "btnRewards"}) app->tap(button);
    app->waitUntil([] { return Driver::screen() != "ActivitySelectionView"; });
    if (isShown("btnClose")) app->tap("btnClose");
    // Held by reference, as the controller may fill in the activity only later; the wait therefore
    // tests it for null before looking inside.
    const auto& game = KivoZam::getInstance().getMainController()->activity();
    ASSERT_TRUE(app->waitUntil([&] { return game && game->aview->isPlaying(); }));
    EXPECT_EQ(AccountManager::currentActivityLevel, 2);

    ASSERT_EQ(play(*app, Skill::perfect).stars, 3);
    ASSERT_TRUE(app->waitUntil([] { return isShown("infoText"); }, 30s));
    EXPECT_TRUE(textOf("infoText").starts_with("Stars won: 3. Chilis won: 16."));
    openPlace(*app, "activities", "colors");
    // Frame 2 is a star that was won and frame 1 one that was not, so the stars must belong to
    // level 2 alone.
    EXPECT_EQ(shown("comp_2.star3").currentFrame(), 2);
    EXPECT_EQ(shown("comp_1.star1").currentFrame(), 1);
    EXPECT_EQ(textOf("starScore"), "3");
    openPlace(*app, "themes");
    // The bar's mask moves 1.84 for each chili, so the 16 won put it at 29.44.
    EXPECT_DOUBLE_EQ(shown("colors.scores.starProgressBar.progressMask").x, 16 * 1.84);
}

TEST_F(ThemeMenusTest, OfflineOnlyWhatNeedsTheNetworkIsRefused) {
    start("english");
    openPlace(*app, "sections");
    goOffline();
    app->tap("btnVideoSection");
    app->tap("btnOk");
    EXPECT_EQ(Driver::screen(), "SectionSelectionView");

    openPlace(*app, "themes");
    // This theme has not been downloaded, so its pop-up stays at 0%, and OK leads back to the
    // themes.
    app->tap("themes." + ActivityContent::getThemeList().at(2));
    app->waitForScreen("DefaultPopUp");
    EXPECT_EQ(textOf("themeIllu.title"), "LOADING 0%");
    app->tap("btnOk");
    app->waitForScreen("ThemeSelectionView");

    openPlace(*app, "activities", "numbers020");
    // In a theme that opens without a network, the speaking game is still refused while the
    // listening game below starts.
    app->tap("exp_2");
    EXPECT_EQ(Driver::screen(), "DefaultPopUp");
    app->tap("btnOk");
    app->tap("comp_2");
    app->wait(700ms);
    EXPECT_EQ(AccountManager::currentActivityType, "comp");
}

}  // namespace
}  // namespace kz
