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

// A thing named is wiped clean and stays so; one left unnamed keeps its mess.
TEST_F(KitchenExpTest, AStainGoesOnlyWhenItsThingIsNamed) {
    ActivityView& view = start();
    const std::string skipped = view.target();
    const std::string named = playToNextWord(*app, Skill::idle);
    playToNextWord(*app, Skill::perfect);
    app->wait(1s);
    EXPECT_EQ(view.ui->child("stains." + named).alpha, 0);
    EXPECT_EQ(view.ui->child("stains." + skipped).alpha, 1);
    for (const auto& stain : view.ui->get<Sprite>("stains").children()) {
        if (stain->name != named) {
            EXPECT_EQ(stain->alpha, 1) << stain->name;
        }
    }
}

// The mess on each thing lies on it, not beside it, and the knife is kept clean.
TEST_F(KitchenExpTest, EachMessLiesWithinItsThing) {
    ActivityView& view = start();
    int messes = 0;
    for (const auto& stain : view.ui->get<Sprite>("stains").children()) {
        const auto* thing = view.ui->find("thing_" + stain->name);
        if (!thing) continue;
        const auto* group = dynamic_cast<const Sprite*>(stain.get());
        const bool drawn = group && !group->children().empty();
        if (stain->name == "knife") {
            EXPECT_FALSE(drawn) << "a mess on the knife";
            continue;
        }
        ASSERT_TRUE(drawn) << stain->name;
        ++messes;
        const Rect on = thing->stageBounds(), mess = stain->stageBounds();
        EXPECT_TRUE(on.contains(mess.topLeft()) && on.contains({mess.right(), mess.bottom()}))
            << stain->name << " spills past its thing";
    }
    EXPECT_EQ(messes, 19) << "of the 21 things, the knife and the cloth aside";
}

// A thought that goes by unnamed drifts up and fades as the child watches; the next one comes back whole, in its place
// over her head.
TEST_F(KitchenExpTest, ASkippedThoughtDriftsAwayAndTheNextComesBackInPlace) {
    ActivityView& view = start();
    const MovieClip& thought = view.ui->child("bubble");
    const Point rest = thought.position();
    const double size = thought.scaleX;
    ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 25s)) << "no skip";
    app->wait(300ms);
    EXPECT_LT(thought.y, rest.y);
    EXPECT_LT(thought.scaleX, size);
    EXPECT_LT(thought.alpha, 1);
    EXPECT_TRUE(app->waitUntil([&] { return !view.target().empty() && thought.alpha == 1; }, 5s));
    EXPECT_EQ(thought.position(), rest);
    EXPECT_EQ(thought.scaleX, size);
}

}  // namespace
}  // namespace kz
