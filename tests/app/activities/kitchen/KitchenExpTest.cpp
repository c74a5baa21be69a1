#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/KivoBubble.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class KitchenExpTest : public AppTest {
protected:
    ActivityView& start(int level = 1) {
        startGame(launch({.machine = {.edition = "english"}}), "kitchen", "exp", level);
        return *runningGame()->aview;
    }
};

// The kitchen is clean but for the thing she thinks of, onto which food splashes, larger than it lies after. Named,
// it is wiped clean and stays so; one left unnamed keeps its mess.
TEST_F(KitchenExpTest, OnlyTheThingAskedGetsMessyAndIsWipedWhenNamed) {
    ActivityView& view = start();
    const std::string skipped = view.target();
    const DisplayObject& splashed = view.ui->child("stains." + skipped);
    EXPECT_EQ(splashed.alpha, 1);
    EXPECT_GT(splashed.scaleX, 1.2) << "a splash too small to see";
    for (const auto& stain : view.ui->get<Sprite>("stains").children()) {
        if (stain->name != skipped) {
            EXPECT_EQ(stain->alpha, 0) << stain->name << " messy before it is asked";
        }
    }
    const std::string named = playToNextWord(*app, Skill::idle);
    EXPECT_EQ(view.ui->child("stains." + named).alpha, 1);
    playToNextWord(*app, Skill::perfect);
    app->wait(1s);
    EXPECT_EQ(view.ui->child("stains." + named).alpha, 0);
    EXPECT_EQ(view.ui->child("stains." + skipped).alpha, 1);
}

// The mess on each thing lies on it, not beside it, and the knife is kept clean.
TEST_F(KitchenExpTest, EachMessLiesWithinItsThing) {
    ActivityView& view = start();
    app->wait(1s);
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
        // Measured as it lies once the splash has settled back to the mess's own size.
        stain->setScale(1);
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

// Her hint is said in her thought's place, over her head, and the thought gives way to it: the thing's picture is not
// shown twice, and the hint covers none of the kitchen's things. Skipped, the thought is back in its place as the hint
// goes, and leaves from there as the child watches.
TEST_F(KitchenExpTest, HerHintTakesHerThoughtsPlaceAndLeavesLikeIt) {
    ActivityView& view = start(3);
    const MovieClip& thought = view.ui->child("bubble");
    const Point thinks = thought.child("illuContainer").stageBounds().center();
    const auto said = [&]() -> const KivoBubble* {
        for (const auto& child : view.ui->get<Sprite>("hint").children()) {
            if (const auto* hint = dynamic_cast<const KivoBubble*>(child.get())) return hint;
        }
        return nullptr;
    };
    ASSERT_TRUE(app->waitUntil([&] { return said() != nullptr; }, 19s)) << "no hint";
    app->wait(400ms);
    const KivoBubble& hint = *said();
    EXPECT_NEAR(hint.middle().x, thinks.x, 2);
    EXPECT_NEAR(hint.middle().y, thinks.y, 2);
    EXPECT_EQ(thought.alpha, 0) << "the picture shown twice";
    const double r = hint.radius();
    const Rect round{hint.middle().x - r, hint.middle().y - r, 2 * r, 2 * r};
    for (const auto& child : view.ui->children()) {
        if (child->name.starts_with("thing_")) {
            EXPECT_FALSE(round.intersects(child->stageBounds())) << "the hint covers " << child->name;
        }
    }
    const double rest = thought.y;
    ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 25s)) << "no skip";
    app->wait(100ms);
    EXPECT_EQ(said(), nullptr);
    EXPECT_GT(thought.alpha, 0.2) << "the thought vanished at once";
    EXPECT_LT(thought.alpha, 1);
    EXPECT_LT(thought.y, rest);
    app->wait(500ms);
    EXPECT_EQ(thought.alpha, 0) << "the thought still shown";
}

}  // namespace
}  // namespace kz
