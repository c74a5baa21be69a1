#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/Rooms.h"
#include "players/Players.h"
#include "runtime/display/Shape.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class GrabTest : public AppTest {};

// A screen laid over the game, as the score screen is when a game ends while the finger is on its way, takes the
// press: the finger does not press there, where it would work that screen's buttons.
TEST_F(GrabTest, DoesNotPressWhatIsLaidOverTheThingSought) {
    startGame(launch({.machine = {.edition = "english"}}), "house", "comp", 2);
    const auto view = runningGame()->aview.as<RoomsView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(app->waitUntil([&] { return Driver::touchPoint(view->character).has_value(); }));
    // It comes while the finger glides to the boy.
    const Ref<Shape> cover = make<Shape>();
    cover->beginFill(0x336699).drawRect(view->character->stageBounds()).endFill();
    Owner timing;
    timing.after(100ms, [&] { stage().addChild(cover); });
    EXPECT_FALSE(app->grab(view->character));
    EXPECT_FALSE(stage().isPointerDown());
    cover->removeFromParent();
    EXPECT_TRUE(app->grab(view->character)) << "once nothing covers it";
    app->release();
}

}  // namespace
}  // namespace kz
