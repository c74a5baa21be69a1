#include <cmath>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class CityExpTest : public AppTest, public testing::WithParamInterface<Size> {};

// The parked truck, with the firefighter in its cab, stands clear of the speech button; a skipped shop's rain cloud
// comes whole onto the screen, below its top edge and clear of the time and the stars.
TEST_P(CityExpTest, TheTruckParksClearOfTheSpeechButtonAndTheRainCloudOfASkipClearOfTheBar) {
    launch({.machine = {.edition = "english", .size = GetParam()}});
    startGame(*app, "city", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    app->wait(1600ms);
    EXPECT_FALSE(view->ui->child("truck").stageBounds().intersects(view->soundTool->stageBounds()));

    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    app->wait(400ms);
    MovieClip& cloud = view->ui->child("cloud");
    ASSERT_GT(cloud.alpha, 0.99);
    const Rect box = cloud.stageBounds();
    EXPECT_GE(box.y, 0);
    // Its box may reach over the bar's corner, its drawing not.
    for (const char* part : {"timeScoreInterface", "btnKivoBook", "btnQuit"}) {
        const Rect bar = Driver::find(part)->stageBounds();
        BitmapData under(static_cast<int>(std::ceil(bar.width)), static_cast<int>(std::ceil(bar.height)));
        under.draw(Ref<DisplayObject>(&cloud), cloud.stageMatrix().then(Matrix::translation(bar.topLeft() * -1)));
        EXPECT_TRUE(under.opaqueBounds().isEmpty()) << "under " << part;
    }
    EXPECT_TRUE(app->errorTexts().empty()) << app->errorTexts();
}

INSTANTIATE_TEST_SUITE_P(Screens, CityExpTest, testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kz
