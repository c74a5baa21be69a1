#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class HouseExpTest : public AppTest, public testing::WithParamInterface<Size> {};

// On every screen, the next house after a skip brings the speech button back as soon as it has stopped, whole in view,
// although its path runs on out of view at the bottom.
TEST_P(HouseExpTest, TheButtonComesBackAsTheNextHouseStops) {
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

INSTANTIATE_TEST_SUITE_P(Screens, HouseExpTest, testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const testing::TestParamInfo<Size>& size) {
                             return std::to_string(static_cast<int>(size.param.width)) + "x" +
                                    std::to_string(static_cast<int>(size.param.height));
                         });

}  // namespace
}  // namespace kz
