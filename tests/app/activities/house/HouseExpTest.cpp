#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class HouseExpTest : public AppTest {};

// The key's sparkles leave with it within a second, before the house moves on past the boy's head.
TEST_F(HouseExpTest, TheKeysSparklesLeaveWithinASecond) {
    startGame(launch({.machine = {.edition = "english"}}), "house", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    const auto& rooms = view->ui->get<Sprite>("roomContainer");
    play(*app, Skill::perfect, 10ms, true);
    const auto& key = dynamic_cast<const MovieClip&>(*rooms.children().back()).get<MovieClip>("key");
    ASSERT_EQ(key.currentLabel(), "takeKey");
    app->wait(1s);
    ASSERT_GT(key.numChildren(), 0U);
    for (const auto& mark : key.children()) EXPECT_TRUE(!mark->isShown() || mark->alpha < 0.01) << mark->path();
}

class HouseExpScreensTest : public AppTest, public testing::WithParamInterface<Size> {};

// On every screen, the next house after a skip brings the speech button back as soon as it has stopped, whole in view,
// although its path runs on out of view at the bottom.
TEST_P(HouseExpScreensTest, TheButtonComesBackAsTheNextHouseStops) {
    DriveOptions options{.machine = {.edition = "english"}};
    options.machine.size = GetParam();
    startGame(launch(options), "house", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    const Sprite& rooms = view->ui->get<Sprite>("roomContainer");
    double at = rooms.x;
    Seconds stopped = now();
    while (!view->soundTool->takesTaps() && now() - stopped < 2s) {
        app->wait(Seconds(1.0 / framesPerSecond));
        if (rooms.x != at) stopped = now();
        at = rooms.x;
    }
    ASSERT_TRUE(view->soundTool->takesTaps()) << "still greyed 2 s after the house stopped";
    EXPECT_LE(now() - stopped, 300ms);
    const Rect house = view->presented().stageBounds();
    EXPECT_GE(house.y, 0);
    EXPECT_LE(house.bottom(), stage().size().height);
}

// The garden is out of doors, beside a house rather than inside one, and goes dark when it is left unnamed.
TEST_F(HouseExpTest, TheGardenIsOutOfDoorsAndDarkensWhenSkipped) {
    startGame(launch({.machine = {.edition = "english"}}), "house", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    for (int named = 0; view->target() != "garden" && named < 40; ++named) playToNextWord(*app, Skill::perfect);
    ASSERT_EQ(view->target(), "garden");
    app->wait(2s);
    const auto& rooms = view->ui->get<Sprite>("roomContainer");
    auto& garden = dynamic_cast<MovieClip&>(*rooms.children().back());
    EXPECT_TRUE(garden.child("gardenFront").isShown());
    EXPECT_FALSE(garden.child("houseFront").isShown()) << "the garden is inside a house";
    EXPECT_FALSE(garden.child("atticFront").isShown());
    EXPECT_EQ(&view->presented(), garden.find<DisplayObject>("gardenFront"));
    MovieClip& dark = garden.child("gardenLightsOff");
    EXPECT_EQ(dark.alpha, 0);
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    EXPECT_EQ(dark.alpha, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, HouseExpScreensTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const testing::TestParamInfo<Size>& size) {
                             return std::to_string(static_cast<int>(size.param.width)) + "x" +
                                    std::to_string(static_cast<int>(size.param.height));
                         });

}  // namespace
}  // namespace kz
