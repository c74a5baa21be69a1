#include <gtest/gtest.h>

#include "app/model/dataschemes/UserData.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/HomeView.h"
#include "app/view/tutorials/BannerPlace.h"
#include "support/MenuTest.h"

namespace kz {
namespace {

// A 1000 x 600 screen; the wide box 800 x 100, the narrow one 300 x 150; 10 of margin.
const Rect screen{0, 0, 1000, 600};
const std::vector<Rect> shapes{{0, 0, 800, 100}, {0, 0, 300, 150}};

TEST(BannerPlaceTest, TheBoxTakesTheFirstPlaceThatHidesNothingAndCoversWholeWhatItCannotAvoid) {
    const Rect logo{300, 40, 400, 90};
    const Rect playButton{450, 460, 100, 100};
    const struct {
        const char* what;
        std::vector<Rect> targets;
        std::vector<Rect> kept;
        std::size_t shape;
        Point at;
    } cases[] = {
        {"a free screen keeps the box on top", {playButton}, {}, 0, {100, 10}},
        {"what is kept on top sends it down", {}, {logo}, 0, {100, 490}},
        {"with the bottom middle taken too, it narrows into a corner", {playButton}, {logo}, 1, {10, 440}},
        {"a target in that corner sends it to the other", {playButton, {0, 400, 120, 200}}, {logo}, 1, {690, 440}},
        {"with no room at all it covers the kept box whole rather than cutting it",
         {{0, 200, 1000, 400}},
         {{300, 60, 400, 80}},
         0,
         {100, 50}},
    };
    for (const auto& [what, targets, kept, shape, at] : cases) {
        const auto choice = BannerPlace::choose(screen, 10, shapes, targets, kept);
        EXPECT_EQ(choice.shape, shape) << what;
        EXPECT_EQ(choice.at, at) << what;
    }
}

class TutorialBannerTest : public MenuTest, public testing::WithParamInterface<Size> {
protected:
    // The text box leaves each of these wholly in view.
    static void expectClear(const std::vector<std::string>& paths) {
        const Rect banner = shown<DisplayObject>("tutoTitle").stageBounds();
        const Rect screen{0, 0, 1.0 * GetParam().width, 1.0 * GetParam().height};
        EXPECT_EQ(banner.intersected(screen), banner) << "on the screen, at " << Driver::screen();
        for (const auto& path : paths) {
            EXPECT_FALSE(banner.intersects(shown<DisplayObject>(path).stageBounds()))
                << path << " at " << Driver::screen();
        }
    }
};

TEST_P(TutorialBannerTest, AtHomeTheTextLeavesTheButtonAndTheLogoInView) {
    launchWithProfiles(1, {.machine = {.edition = "english", .size = GetParam()}});
    UserData::tutorialCompletionList->clear();
    MainView::instance().addInterface(make<HomeView>());
    app->wait(1s);
    expectClear({"btnPlay", "background.logo"});
}

TEST_P(TutorialBannerTest, InTheMenusTheTextLeavesTheChoiceAndTheProfileInView) {
    launchWithProfiles(1, {.machine = {.edition = "english", .size = GetParam()}});
    openPlace(*app, "sections");
    app->tap("btnActivitySection");
    app->wait(2s);
    expectClear({"btnTutorialTheme", "accountInfo"});
    app->tap("btnTutorialTheme");
    app->waitForScreen("ActivitySelectionView");
    app->wait(2s);
    expectClear({"comp_1", "exp_1", "accountInfo"});
}

INSTANTIATE_TEST_SUITE_P(Shapes, TutorialBannerTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}), [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kz
