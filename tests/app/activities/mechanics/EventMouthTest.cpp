#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/EventMouth.h"
#include "app/model/constants/Constants.h"
#include "app/utils/ResolutionTools.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// A mouth brought by a report of a running game's art.
class EventMouthTest : public AppTest {};

TEST_F(EventMouthTest, ComesAtTheFirstReportAndIsPutBackNotAddedAtTheNext) {
    // A scene without a mouth of its own: the onlookers of a memory game, now that every speaking scene has one.
    startGame(launch(), "colors", "comp", 1);
    ActivityView& view = *runningGame()->aview;
    ASSERT_THAT(mouthsOf(view), testing::IsEmpty());
    const EventMouth mouth(view, *view.ui, {.event = "rested", .at = {479, 379}, .scale = 0.8, .alpha = 0.5});
    app->wait(1s);
    EXPECT_THAT(mouthsOf(view), testing::IsEmpty()) << "nothing before the first report";

    view.ui->dispatchEvent("rested");
    auto mouths = mouthsOf(view);
    ASSERT_EQ(mouths.size(), 1U);
    EXPECT_EQ(mouths[0]->position(), ResolutionTools::pos({479 + Constants::IPHONEX_FORMAT_GAP, 379}));
    EXPECT_EQ(mouths[0]->alpha, 0.5);
    EXPECT_TRUE(mouths[0]->visible);

    // Hidden by a reaction, then the art reports rest twice.
    mouths[0]->visible = false;
    mouths[0]->x = 0;
    view.ui->dispatchEvent("rested");
    view.ui->dispatchEvent("rested");
    mouths = mouthsOf(view);
    ASSERT_EQ(mouths.size(), 1U);
    EXPECT_TRUE(mouths[0]->visible);
    EXPECT_EQ(mouths[0]->x, posX(479 + Constants::IPHONEX_FORMAT_GAP));
}

}  // namespace
}  // namespace kz
