#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Screens.h"

namespace kz {
namespace {

class SummerClothesExpTest : public AppTest, public testing::WithParamInterface<Size> {};

// Each thing comes on the wind: nothing of it shows under the speech buttons on its way in, and it lies whole on the
// screen by the time the button takes taps.
TEST_P(SummerClothesExpTest, TheNextThingNeverShowsUnderTheSpeechButtons) {
    const Size screen = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = screen}}), "summerClothes", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    for (int item = 0; item < 3; ++item) {
        SCOPED_TRACE(item);
        ASSERT_FALSE(playToNextWord(*app, item == 1 ? Skill::idle : Skill::perfect).empty());
        const DisplayObject& thing = view->presented();
        const Rect buttons = view->soundTool->stageBounds();
        for (Seconds waited = 0s; !view->soundTool->takesTaps() && waited < 3s; waited += 17ms) {
            app->wait(17ms);
            if (thing.visible && thing.alpha > 0.05) {
                EXPECT_FALSE(thing.stageBounds().intersects(buttons)) << "at " << waited.count() << " s";
            }
        }
        ASSERT_TRUE(view->soundTool->takesTaps());
        EXPECT_TRUE(Rect({0, 0, 1.0 * screen.width, 1.0 * screen.height}).contains(thing.stageBounds().center()));
        EXPECT_FALSE(thing.stageBounds().intersects(buttons));
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, SummerClothesExpTest, testing::ValuesIn(screenShapes), screenName);

}  // namespace
}  // namespace kz
