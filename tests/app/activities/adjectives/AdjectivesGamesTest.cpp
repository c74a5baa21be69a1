#include <gmock/gmock.h>

#include <algorithm>

#include "app/activities/adjectives/comp/AdjectivesCompController.h"
#include "app/activities/adjectives/exp/AdjectivesExpView.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "players/Players.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"
#include "support/Marks.h"
#include "support/Screens.h"

namespace kz {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::Not;
using testing::UnorderedElementsAreArray;

// The fishing game on the pond, with its scene.
class AdjectivesCompGameTest : public AppTest {
protected:
    AdjectivesCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "adjectives", "comp", level);
        view = runningGame()->aview.as<AdjectivesCompView>();
        model = runningGame()->amodel.as<StreamModel>();
        return *view;
    }

    // A fish well inside the screen, with no other over its middle, that counts as a good catch, or one that does not.
    [[nodiscard]] Ref<DisplayObject> fishToCatch(bool wanted) const {
        const auto& all = view->lineTool().catchable();
        for (const auto& fish : all) {
            const Rect box = fish->stageBounds();
            const bool inReach = box.x > 100 && box.right() < 1000;
            const bool clear = std::ranges::none_of(
                all, [&](const auto& other) { return other != fish && other->stageBounds().contains(box.center()); });
            if (inReach && clear && view->lineTool().wanted(*fish) == wanted) return fish;
        }
        return nullptr;
    }

    // Takes the hook over the fish and lets go there.
    void cast(const Ref<DisplayObject>& fish) {
        ASSERT_TRUE(fish);
        ASSERT_TRUE(app->grab(view->lineTool().tool));
        app->glideTo(fish->stageBounds().center(), 100ms);
        app->glideTo(fish->stageBounds().center(), 50ms);
        app->release();
        app->wait(0s);
    }

    [[nodiscard]] static const ActivitySummary& summary() {
        return *AccountManager::currentAccountSelected->currentActivitySummary;
    }

    [[nodiscard]] static int lane(const DisplayObject& fish) { return static_cast<int>(std::lround(fish.y / unit)); }
    [[nodiscard]] bool swims(const DisplayObject& fish) const {
        return fish.parent() == &view->ui->child("fishContainer");
    }

    // App units in a design unit.
    static inline const double unit = ResolutionTools::posX(1000) / 1000.0;

    Ref<AdjectivesCompView> view;
    Ref<StreamModel> model;
};

TEST_F(AdjectivesCompGameTest, AtLevelTwoOnlyTheFishNamedIsCaughtAndTheNextIsNamedOnceItHasFaded) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return fishToCatch(true) && fishToCatch(false); }, 30s));
    const std::string target = view->target();

    // Another fish: one error for the word asked, and it swims on.
    const Ref<DisplayObject> other = fishToCatch(false);
    cast(other);
    EXPECT_EQ(summary().errors(), 1);
    EXPECT_TRUE(view->water.has(other));
    EXPECT_EQ(view->target(), target);

    // Letting go over open water is no answer at all.
    ASSERT_TRUE(app->grab(view->lineTool().tool));
    app->glideTo(ResolutionTools::pos(Point{900, 700}), 100ms);
    app->release();
    EXPECT_EQ(summary().errors(), 1);

    // Under the hook it lights up.
    const Ref<DisplayObject> named = fishToCatch(true);
    ASSERT_TRUE(app->grab(view->lineTool().tool));
    app->glideTo(named->stageBounds().center(), 100ms);
    app->glideTo(named->stageBounds().center(), 50ms);
    EXPECT_EQ(named.as<MovieClip>()->currentLabel(), "over");
    app->release();
    app->wait(0s);
    EXPECT_EQ(summary().goodAnswers(), 1);
    EXPECT_FALSE(view->lineTool().wanted(*named)) << "it scores once";
    // It rides the hook straight up, the fish in its way darting aside, out of the water and into the boat before the
    // next word comes.
    EXPECT_EQ(named->parent(), view->lineTool().tool.get());
    const Rect caughtAt = named->stageBounds();
    app->wait(160ms);
    for (const auto& fish : view->water.things) {
        if (!swims(*fish) || fish->stageBounds().center().y >= caughtAt.center().y) continue;
        const Rect box = fish->stageBounds();
        EXPECT_TRUE(box.right() <= caughtAt.x || box.x >= caughtAt.right()) << fish->name << " is in the way up";
    }
    const DisplayObject* body = named.as<MovieClip>()->find("body");
    ASSERT_TRUE(body);
    const double surface = view->ui->localToGlobal(ResolutionTools::pos(Point{0, 232})).y;
    ASSERT_TRUE(app->waitUntil([&] { return body->stageBounds().bottom() < surface; }, 600ms)) << "out of the water";
    EXPECT_TRUE(view->water.has(named));
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 3s));
    EXPECT_FALSE(view->water.has(named));
    EXPECT_THAT(model->onStage(), Not(Contains(target)));
}

TEST_F(AdjectivesCompGameTest, AtLevelOneAnyLiveFishIsGoodAndSaysItsWordAndADeadOneIsWrong) {
    start(1);
    ASSERT_TRUE(app->waitUntil([&] { return fishToCatch(true) && fishToCatch(false); }, 30s));
    const Ref<DisplayObject> dead = fishToCatch(false);
    EXPECT_TRUE(adjectivesStream.isDecoy(dead->name));
    app->takeSounds();
    cast(dead);
    EXPECT_THAT(app->takeSounds(), Contains("badAnswerSound"));
    EXPECT_EQ(summary().errors(), 0) << "none are counted at level 1";

    // Once the hook is back.
    app->wait(500ms);
    const Ref<DisplayObject> live = fishToCatch(true);
    ASSERT_TRUE(live);
    cast(live);
    EXPECT_EQ(summary().goodAnswers(), 1);
    EXPECT_THAT(app->takeSounds(), Contains("activity-" + live->name));
    EXPECT_TRUE(view->target().empty());
}

// A fish caught right of Julia comes in under the water to the rod's side of the boat before it leaves the water, so
// that its line never runs across her head.
TEST_F(AdjectivesCompGameTest, ALandedFishNeverDrawsTheLineAcrossJulia) {
    start(1);
    std::vector<DisplayObject*> heads;
    Misc::collectShown(view->ui->child("jennifer"), {"head"}, heads);
    ASSERT_EQ(heads.size(), 1U);
    const Rect headBox = heads.front()->stageBounds();
    Ref<DisplayObject> live;
    ASSERT_TRUE(app->waitUntil(
        [&] {
            for (const auto& fish : view->lineTool().catchable()) {
                const Rect box = fish->stageBounds();
                if (!view->lineTool().wanted(*fish) || fish->alpha < 1 || box.x <= headBox.right()) continue;
                if (box.right() < stage().size().width) live = fish;
            }
            return live != nullptr;
        },
        30s));
    cast(live);
    ASSERT_EQ(summary().goodAnswers(), 1);
    const double surface = view->ui->localToGlobal(ResolutionTools::pos(Point{0, 232})).y;
    const Point rodTip = view->ui->localToGlobal(ResolutionTools::pos(adjectivesHook.anchor));
    bool outOfWater = false;
    for (Seconds waited = 0s; view->water.has(live) && waited < 2s; waited += 1s / 60) {
        const DisplayObject& hook = *view->lineTool().tool;
        const Point tie = view->ui->localToGlobal(hook.position() + ResolutionTools::pos(adjectivesHook.tie));
        if (tie.y < surface) {
            for (int step = 0; step <= 40; ++step) {
                const Point on = rodTip + (tie - rodTip) * (step / 40.0);
                ASSERT_FALSE(headBox.contains(on)) << "the line crosses her head at " << waited.count() << " s";
            }
        }
        const Rect body = live.as<MovieClip>()->get<DisplayObject>("body").stageBounds();
        if (live->parent() == &hook && body.bottom() < surface) {
            outOfWater = true;
            EXPECT_LT(body.right(), headBox.x) << "it hangs beside her head";
        }
        app->wait(1s / 60);
    }
    EXPECT_TRUE(outOfWater);
    EXPECT_FALSE(view->water.has(live));
}

// The cross for a wrong fish stands beside it, off the fish itself, but near enough to say which one it was.
TEST_F(AdjectivesCompGameTest, TheCrossStandsOffTheWrongFish) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return fishToCatch(false) != nullptr; }, 30s));
    const Ref<DisplayObject> other = fishToCatch(false);
    cast(other);
    app->wait(50ms);
    const DisplayObject* cross = shownCross(*view);
    ASSERT_TRUE(cross);
    const Rect mark = markMiddle(cross->stageBounds());
    const Rect fish = other->stageBounds();
    EXPECT_FALSE(fish.contains(mark.center())) << "the cross covers the fish";
    EXPECT_FALSE(mark.contains(view->ui->localToGlobal(view->lineTool().tool->position()))) << "and the hook";
    EXPECT_TRUE(fish.grown(mark.width).contains(mark.center())) << "the cross is far from the fish";
}

// The word asked is that of a fish whole in sight with time left to reach it: never one still coming out of the murk,
// nor one about to go back into it.
TEST_F(AdjectivesCompGameTest, OnlyAFishInSightWithTimeToReachItIsAskedFor) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    std::string name;
    for (const char* word : {"happy", "sad", "angry", "big", "clean"}) {
        if (std::ranges::none_of(view->water.things, [&](const auto& fish) { return fish->name == word; })) {
            name = word;
            break;
        }
    }
    ASSERT_FALSE(name.empty());
    view->addNewFish(name);
    const Ref<DisplayObject> fish = view->water.things.back();
    EXPECT_THAT(view->inReach(), Not(Contains(name))) << "still fading in";
    app->wait(500ms);
    EXPECT_THAT(view->inReach(), Contains(name));
    // It stays one to ask for until it has two seconds left to swim.
    Seconds lastInReach{};
    for (Seconds waited = 0s; view->water.has(fish) && fish->alpha >= 1 && waited < 30s; waited += 100ms) {
        if (std::ranges::count(view->inReach(), name) > 0) lastInReach = now();
        app->wait(100ms);
    }
    EXPECT_NEAR((now() - lastInReach).count(), 2, 0.25);
}

// The first fish never takes the top lane and two in a row never the same one. While the slow fish swims, no fish
// that comes after it takes its lane; then the lane is free again.
TEST_F(AdjectivesCompGameTest, FishKeepToTheirLanes) {
    start(2);
    // Held, so that a fish that comes later never takes the address of one that has gone.
    std::vector<Ref<DisplayObject>> seen;
    // Those that came before the slow fish, and those that came while it swam.
    std::vector<int> lanesBefore;
    std::vector<Ref<DisplayObject>> cameAfterSlow;
    Ref<DisplayObject> slow;
    Owner watching;
    Runtime::current().enterFrame.add(&watching, [&] {
        for (const auto& fish : view->water.things) {
            if (std::ranges::find(seen, fish) != seen.end() || !swims(*fish)) continue;
            seen.push_back(fish);
            if (fish->name == "slow") {
                slow = fish;
            } else if (slow) {
                cameAfterSlow.push_back(fish);
            } else {
                lanesBefore.push_back(lane(*fish));
            }
        }
        if (!slow || !view->water.has(slow) || !swims(*slow)) return;
        EXPECT_THAT(view->freeLanes(), Not(Contains(lane(*slow))));
        for (const auto& fish : cameAfterSlow) {
            if (swims(*fish)) {
                EXPECT_NE(lane(*fish), lane(*slow)) << fish->name;
            }
        }
    });
    ASSERT_TRUE(app->waitUntil([&] { return slow && !cameAfterSlow.empty(); }, 60s));
    ASSERT_TRUE(app->waitUntil(
        [&] { return std::ranges::none_of(view->water.things, [](const auto& fish) { return fish->name == "slow"; }); },
        60s));
    watching.cancelAll();
    EXPECT_THAT(view->freeLanes(), UnorderedElementsAreArray(adjectivesLanes));
    ASSERT_FALSE(lanesBefore.empty());
    EXPECT_NE(lanesBefore.front(), adjectivesLanes[0]);
    EXPECT_EQ(std::ranges::adjacent_find(lanesBefore), lanesBefore.end()) << testing::PrintToString(lanesBefore);
}

// At every width, a fish is whole on the screen and clear of the boat and of the others from the moment it can be seen
// until it has gone, so that the one named can always be caught and shows what it means; and those in the pond when
// play starts are spread across it, rather than crowding in at the left edge with the right half of the water empty.
class AdjectivesScreensTest : public AdjectivesCompGameTest, public testing::WithParamInterface<Size> {};

TEST_P(AdjectivesScreensTest, FishAreWholeOnTheScreenAndSpreadAcrossItWhenPlayStarts) {
    const Size screen = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = screen}}), "adjectives", "comp", 2);
    view = runningGame()->aview.as<AdjectivesCompView>();
    const auto seen = [](const DisplayObject& fish) {
        double alpha = 1;
        for (const DisplayObject* object = &fish; object; object = object->parent()) alpha *= object->alpha;
        return alpha > 0.1;
    };
    const auto named = [&] {
        return std::ranges::find_if(view->water.things, [&](const auto& fish) { return fish->name == view->target(); });
    };
    ASSERT_TRUE(app->waitUntil([&] { return named() != view->water.things.end(); }, 1s));
    EXPECT_THAT(hiddenParts((*named())->stageBounds(), screen), IsEmpty()) << view->target();
    EXPECT_TRUE(std::ranges::any_of(view->water.things, [&](const auto& fish) {
        return fish->stageBounds().center().x > screen.width / 2.0;
    })) << "the right half of the pond is empty";

    // Under the boat's hull, never behind it, and so under the surface; and clear of one another, but for the slow
    // and the fast fish, which pass the others. What the hook takes of a fish is its body.
    const double hullBottom = view->ui->localToGlobal(ResolutionTools::pos(Point{0, 308})).y;
    const auto body = [](const DisplayObject& fish) {
        return dynamic_cast<const MovieClip&>(fish).get<DisplayObject>("body").stageBounds();
    };
    const auto passes = [](const DisplayObject& fish) { return fish.name == "slow" || fish.name == "fast"; };
    for (Seconds played = 0s; played < 20s; played += 100ms) {
        app->wait(100ms);
        for (const auto& fish : view->water.things) {
            if (!swims(*fish) || !seen(*fish)) continue;
            const Rect box = fish->stageBounds();
            ASSERT_THAT(hiddenParts(box, screen), IsEmpty()) << fish->name;
            ASSERT_GE(box.y, hullBottom) << fish->name << " swims behind the boat";
            for (const auto& other : view->water.things) {
                if (other == fish || !swims(*other) || !seen(*other) || passes(*fish) || passes(*other)) continue;
                ASSERT_FALSE(body(*fish).intersects(body(*other))) << fish->name << " over " << other->name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdjectivesScreensTest, testing::ValuesIn(screenShapes), screenName);

// Fast fish cross the pond in half the time, slow ones in two and a half times; level 1 is twice as quick.
class AdjectivesPaceTest : public AdjectivesCompGameTest, public testing::WithParamInterface<int> {};

TEST_P(AdjectivesPaceTest, FishSwimAtTheirOwnPace) {
    const int level = GetParam();
    start(level);
    const double levelFactor = level == 1 ? 2 : 1;
    for (const auto& [fish, unitsASecond] : {std::pair{"happy", 100.0}, {"fast", 200.0}, {"slow", 40.0}}) {
        view->addNewFish(fish);
        const Ref<DisplayObject> swimmer = view->water.things.back();
        const double from = swimmer->x;
        app->wait(1s);
        EXPECT_NEAR((swimmer->x - from) / unit, levelFactor * unitsASecond, 2) << fish;
    }
}

INSTANTIATE_TEST_SUITE_P(Levels, AdjectivesPaceTest, testing::Values(1, 2));

// The speaking game: a fish named is landed with Julia glad; a fish left unnamed takes the bait and darts out of the
// pond whole before the next one comes, while she is sorry and the hook comes up bare.
class AdjectivesExpGameTest : public AppTest {};

TEST_F(AdjectivesExpGameTest, ANamedFishIsLandedAndASkippedOneDartsOffWithTheBait) {
    startGame(launch({.machine = {.edition = "spanish"}}), "adjectives", "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    const MovieClip& decor = *view->ui;
    const Sprite& hook = decor.get<Sprite>("hook");
    const auto landed = [&] { return hook.numChildren() > 1 ? hook.childAt(hook.numChildren() - 1).name : ""; };

    const std::string named = view->target();
    play(*app, Skill::perfect, 200ms);
    ASSERT_TRUE(app->waitUntil([&] { return landed() == named; }, 1s));
    EXPECT_EQ(decor.child("jennyfer").currentLabel(), "right");

    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty() && view->target() != named; }, 2s));
    const std::string skipped = view->target();
    const Ref<DisplayObject> fish(const_cast<DisplayObject*>(&view->presented()));
    ASSERT_EQ(fish->name, skipped);
    ASSERT_TRUE(app->waitUntil([&] { return view->target() != skipped; }, 21s));
    EXPECT_NE(decor.child("jennyfer").currentLabel(), "wrong") << "she is sorry for a fish that nobody named";
    const double screenWidth = stage().size().width;
    ASSERT_TRUE(app->waitUntil([&] { return !fish->isOnStage() || fish->stageBounds().x >= screenWidth; }, 1s))
        << "the skipped fish is still in the pond at x " << fish->stageBounds().x;
    EXPECT_TRUE(view->target().empty()) << "the next fish came before the skipped one had gone";
    EXPECT_NE(landed(), skipped) << "the hook landed the skipped fish";
}

}  // namespace
}  // namespace kz
