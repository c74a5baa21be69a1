#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/Rooms.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class HouseCompTest : public AppTest {};

// The boy does not look as if he could be carried: a hand shows it at the start, and again while the child leaves him
// standing, but not while the child is dragging him about.
TEST_F(HouseCompTest, AHandShowsTheBoyIsCarriedAtTheStartAndAgainWhileHeIsLeftStanding) {
    startGame(launch({.machine = {.edition = "english"}}), "house", "comp", 2);
    const auto view = runningGame()->aview.as<RoomsView>();
    ASSERT_TRUE(view);
    app->wait(300ms);
    const auto* hand = Driver::find("dragHint");
    ASSERT_TRUE(hand) << "at the start of play";
    EXPECT_TRUE(view->character->stageBounds().intersects(hand->stageBounds())) << "the hand presses on the boy";
    app->wait(6s);
    ASSERT_FALSE(Driver::find("dragHint")) << "the first hand has gone by itself";
    ASSERT_TRUE(app->waitUntil([] { return Driver::find("dragHint") != nullptr; }, 5s)) << "none while he is left";
    play(*app, Skill::perfect, 10ms, true);
    EXPECT_FALSE(Driver::find("dragHint")) << "once the child carries him";
    app->wait(5s);
    EXPECT_FALSE(Driver::find("dragHint")) << "soon after the child has carried him";
}

}  // namespace
}  // namespace kz
