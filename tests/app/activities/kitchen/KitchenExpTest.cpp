#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class KitchenExpTest : public AppTest {
protected:
    ActivityView& start() {
        startGame(launch({.machine = {.edition = "english"}}), "kitchen", "exp", 1);
        return *runningGame()->aview;
    }
};

// A thing named is wiped clean and stays so; one left unnamed keeps its stain.
TEST_F(KitchenExpTest, AStainGoesOnlyWhenItsThingIsNamed) {
    ActivityView& view = start();
    const std::string skipped = view.target();
    const std::string named = playToNextWord(*app, Skill::idle);
    playToNextWord(*app, Skill::perfect);
    app->wait(1s);
    EXPECT_EQ(view.ui->child("stains." + named).alpha, 0);
    EXPECT_EQ(view.ui->child("stains." + skipped).alpha, 1);
    int stained = 0;
    for (const auto& stain : view.ui->get<Sprite>("stains").children()) stained += stain->alpha > 0;
    EXPECT_EQ(stained, 20) << "of the 21 things";
}

}  // namespace
}  // namespace kz
