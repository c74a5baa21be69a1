#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>
#include <tuple>

#include "app/activities/adjectives/comp/AdjectivesCompController.h"
#include "app/activities/adjectives/exp/AdjectivesExpView.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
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

    // Takes hold of the rod's tool once it is back home and nothing swims over it.
    [[nodiscard]] bool grabTool() {
        const Ref<DisplayObject> tool = view->lineTool().tool;
        return app->waitUntil([&] { return Driver::touchPoint(tool).has_value(); }, 5s) && app->grab(tool);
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

    // Sends that fish, and once it has found room in the pond, the fish.
    Ref<DisplayObject> send(const std::string& name) {
        const std::vector<Ref<DisplayObject>> before = view->water.things;
        view->addNewFish(name);
        Ref<DisplayObject> sent;
        app->waitUntil(
            [&] {
                for (const auto& fish : view->water.things) {
                    if (fish->name == name && std::ranges::find(before, fish) == before.end()) sent = fish;
                }
                return sent != nullptr;
            },
            30s);
        return sent;
    }

    // Takes the hook over the fish and lets go there.
    void cast(const Ref<DisplayObject>& fish) {
        ASSERT_TRUE(fish);
        ASSERT_TRUE(grabTool());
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
    const std::function<bool(const Ref<DisplayObject>&)> swimsHere = [this](const auto& fish) { return swims(*fish); };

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
    ASSERT_TRUE(grabTool());
    app->glideTo(ResolutionTools::pos(Point{900, 700}), 100ms);
    app->release();
    EXPECT_EQ(summary().errors(), 1);

    // Under the hook it lights up.
    const Ref<DisplayObject> named = fishToCatch(true);
    ASSERT_TRUE(grabTool());
    app->glideTo(named->stageBounds().center(), 100ms);
    app->glideTo(named->stageBounds().center(), 50ms);
    EXPECT_EQ(named.as<MovieClip>()->currentLabel(), "over");
    app->release();
    app->wait(0s);
    EXPECT_EQ(summary().goodAnswers(), 1);
    EXPECT_FALSE(view->lineTool().wanted(*named)) << "it scores once";
    // It hangs from the hook by its mouth from the moment it is caught, and is lifted straight up, in front of the
    // others, the fish above it darting aside, before it is reeled in above them all and out of the water into the
    // boat before the next word comes.
    EXPECT_EQ(named->parent(), view->lineTool().tool.get());
    const DisplayObject& hook = *view->lineTool().tool;
    const Rect caughtAt = named->stageBounds();
    const auto mouthToHook = [&] {
        return (named->stageBounds().center() - view->ui->localToGlobal(hook.position())).length();
    };
    const double held = mouthToHook();
    app->wait(100ms);
    if (caughtAt.center().y > view->ui->localToGlobal(ResolutionTools::pos(Point{0, 420})).y) {
        EXPECT_LT(std::abs(named->stageBounds().center().x - caughtAt.center().x), 1) << "it goes straight up first";
        EXPECT_LT(named->stageBounds().center().y, caughtAt.center().y) << "it is lifted";
    }
    EXPECT_NEAR(mouthToHook(), held, 1) << "it stays on the hook";
    app->wait(60ms);
    for (const auto& fish : view->water.things) {
        // One darting in at the left edge passes behind the others, and so behind the catch.
        if (!swims(*fish) || view->dartingIn(*fish) || fish->stageBounds().center().y >= caughtAt.center().y) continue;
        const Rect box = fish->stageBounds();
        EXPECT_TRUE(box.right() <= caughtAt.x || box.x >= caughtAt.right()) << fish->name << " is in the way up";
    }
    const DisplayObject* body = named.as<MovieClip>()->find("fish");
    ASSERT_TRUE(body);
    const double surface = view->ui->localToGlobal(ResolutionTools::pos(Point{0, 232})).y;
    ASSERT_TRUE(app->waitUntil([&] { return body->stageBounds().bottom() < surface; }, 900ms)) << "out of the water";
    EXPECT_TRUE(view->water.has(named));
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 3s));
    EXPECT_FALSE(view->water.has(named));
    EXPECT_THAT(model->onStage(), Not(Contains(target)));
}

TEST_F(AdjectivesCompGameTest, AtLevelOneAnyFishIsGoodAndSaysItsWordAndABootOrACanIsWrong) {
    start(1);
    ASSERT_TRUE(app->waitUntil([&] { return fishToCatch(true) && fishToCatch(false); }, 30s));
    const Ref<DisplayObject> junk = fishToCatch(false);
    EXPECT_TRUE(adjectivesStream.isDecoy(junk->name));
    app->takeSounds();
    cast(junk);
    EXPECT_THAT(app->takeSounds(), Contains("badAnswerSound"));
    EXPECT_EQ(summary().errors(), 0) << "none are counted at level 1";

    // Once the hook is back, and a fish has come, as three in four things that come are no fish.
    app->wait(500ms);
    ASSERT_TRUE(app->waitUntil([&] { return fishToCatch(true) != nullptr; }, 10s));
    const Ref<DisplayObject> fish = fishToCatch(true);
    cast(fish);
    EXPECT_EQ(summary().goodAnswers(), 1);
    // Her word comes once her glad face has given the mouth back.
    app->wait(1500ms);
    EXPECT_THAT(app->takeSounds(), Contains("activity-" + fish->name));
    EXPECT_TRUE(view->target().empty());
}

// The hook taken down to a fish right of the boat draws its line down into the water by the boat and under its hull;
// the fish caught comes in under the water to the rod's side of the boat before it leaves the water. The line thus
// never runs across Julia nor across the boat, but where it lays the fish into the boat.
TEST_F(AdjectivesCompGameTest, TheLineNeverRunsAcrossJuliaOrHerBoat) {
    start(1);
    std::vector<DisplayObject*> parts;
    Misc::collectShown(view->ui->child("jennifer"), {"head", "body"}, parts);
    ASSERT_EQ(parts.size(), 2U);
    const Rect headBox = (parts.front()->name == "head" ? parts.front() : parts.back())->stageBounds();
    const Point hullAt = view->ui->localToGlobal(ResolutionTools::pos(Point{610, 202}));
    const Point hullEnd = view->ui->localToGlobal(ResolutionTools::pos(Point{950, 308}));
    const Rect hull = Rect{hullAt.x, hullAt.y, hullEnd.x - hullAt.x, hullEnd.y - hullAt.y}.grown(-2);
    // Every point of the line, in the stage's space.
    const auto lineCrosses = [&](const Rect& box) {
        const auto& path = view->lineTool().path();
        const DisplayObject& space = *view->lineTool().tool->parent();
        for (std::size_t i = 1; i < path.size(); ++i) {
            for (int step = 0; step <= 40; ++step) {
                if (box.contains(space.localToGlobal(path[i - 1] + (path[i] - path[i - 1]) * (step / 40.0)))) {
                    return true;
                }
            }
        }
        return false;
    };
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
    ASSERT_TRUE(grabTool());
    for (int step = 1; step <= 10; ++step) {
        app->glideTo(live->stageBounds().center(), 20ms);
        for (const DisplayObject* part : parts) {
            ASSERT_FALSE(lineCrosses(part->stageBounds())) << "the line crosses Julia's " << part->name;
        }
        ASSERT_FALSE(lineCrosses(hull)) << "the line crosses the boat";
    }
    app->release();
    app->wait(0s);
    ASSERT_EQ(summary().goodAnswers(), 1);
    const double surface = view->ui->localToGlobal(ResolutionTools::pos(Point{0, 232})).y;
    bool outOfWater = false;
    for (Seconds waited = 0s; view->water.has(live) && waited < 2s; waited += 1s / 60) {
        const DisplayObject& hook = *view->lineTool().tool;
        const Point tie = view->ui->localToGlobal(hook.position() + ResolutionTools::pos(adjectivesHook.tie));
        ASSERT_FALSE(lineCrosses(headBox)) << "the line crosses her head at " << waited.count() << " s";
        if (!hull.contains(tie)) {
            ASSERT_FALSE(lineCrosses(hull)) << "the line crosses the boat at " << waited.count() << " s";
        }
        const Rect body = live.as<MovieClip>()->get<DisplayObject>("fish").stageBounds();
        if (live->parent() == &hook && body.bottom() < surface) {
            outOfWater = true;
            EXPECT_FALSE(body.intersects(headBox)) << live->name << " hangs over her head " << body.x << "," << body.y
                                                   << " " << body.width << "x" << body.height << " head " << headBox.x
                                                   << "," << headBox.y << " " << headBox.width << "x" << headBox.height;
        }
        app->wait(1s / 60);
    }
    EXPECT_TRUE(outOfWater);
    EXPECT_FALSE(view->water.has(live));
}

// A fish caught is laid in the boat, its eye over the gunwale, and is seen lying there for a moment before it goes; it
// is no longer one of the pond's fish.
TEST_F(AdjectivesCompGameTest, ACaughtFishLiesInTheBoatForAMoment) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return fishToCatch(true) != nullptr; }, 30s));
    const Ref<DisplayObject> named = fishToCatch(true);
    cast(named);
    ASSERT_EQ(summary().goodAnswers(), 1);
    const auto inBoat = [&] { return view->ui->find<MovieClip>("inBoat"); };
    ASSERT_TRUE(app->waitUntil([&] { return inBoat() != nullptr; }, 3s));
    EXPECT_FALSE(view->water.has(named));
    EXPECT_THAT(view->lineTool().catchable(), Not(Contains(Ref<DisplayObject>(inBoat()))));
    app->wait(300ms);
    ASSERT_TRUE(inBoat());
    const Rect lying = inBoat()->get<DisplayObject>("fish").stageBounds();
    const Rect boat = view->ui->get<DisplayObject>("boat").stageBounds();
    EXPECT_LT(lying.y, boat.y) << "it is hidden in the boat";
    EXPECT_GT(lying.bottom(), boat.y) << "it floats over the boat";
    EXPECT_GE(lying.x, boat.x) << "it lies out of the boat";
    EXPECT_LE(lying.right(), boat.right()) << "it lies out of the boat";
    const double shown = inBoat()->alpha;
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(app->waitUntil([&] { return inBoat() == nullptr; }, 2s)) << "it stays";
}

// At every width, every fish laid in the boat, with all that it wears or holds, keeps well clear of Julia's head and
// off the middle of her body, so that she never disappears behind her catch.
class AdjectivesBoatTest : public AdjectivesCompGameTest, public testing::WithParamInterface<Size> {};

TEST_P(AdjectivesBoatTest, EveryFishLiesInTheBoatClearOfJulia) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "adjectives", "comp", 2);
    view = runningGame()->aview.as<AdjectivesCompView>();
    std::vector<DisplayObject*> parts;
    Misc::collectShown(view->ui->child("jennifer"), {"head", "body"}, parts);
    ASSERT_EQ(parts.size(), 2U);
    const bool headFirst = parts.front()->name == "head";
    const Rect head = (headFirst ? parts.front() : parts.back())->stageBounds();
    const Rect body = (headFirst ? parts.back() : parts.front())->stageBounds();
    const double margin = head.width / 20;
    const Rect middle{body.x + body.width / 4, body.y, body.width / 2, body.height};
    const Rect boat = view->ui->get<DisplayObject>("boat").stageBounds();
    for (const char* word :
         {"angry", "beautiful", "big", "clean", "dirty", "fast",  "funny", "happy", "hungry", "lazy", "old",
          "sad",   "scared",    "shy", "sick",  "slow",  "small", "thin",  "tired", "ugly",   "young"}) {
        const Ref<MovieClip> fish = view->layInBoat(word);
        const Rect all = fish->stageBounds();
        EXPECT_FALSE(all.intersects(head.grown(margin))) << word << " is at Julia's face";
        EXPECT_FALSE(all.intersects(middle)) << word << " covers Julia";
        EXPECT_LE(all.right(), boat.right()) << word << " lies beyond the boat";
        EXPECT_LT(fish->get<DisplayObject>("fish").stageBounds().y, boat.y) << word << " is hidden in the boat";
        fish->removeFromParent();
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdjectivesBoatTest, testing::ValuesIn(screenShapes), screenName);

// The word asked is that of a fish whole in sight with time left to reach it: never one still swimming in at the left
// edge, nor one about to swim off at the right.
TEST_F(AdjectivesCompGameTest, OnlyAFishInSightWithTimeToReachItIsAskedFor) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    std::string name;
    for (const char* word : {"happy", "sad", "angry", "big", "clean"}) {
        // Neither in the pond nor waiting for room there.
        if (std::ranges::count(model->onStage(), word) == 0) {
            name = word;
            break;
        }
    }
    ASSERT_FALSE(name.empty());
    const Ref<DisplayObject> fish = send(name);
    ASSERT_TRUE(fish);
    EXPECT_THAT(view->inReach(), Not(Contains(name))) << "still swimming in";
    const Size screen = stage().size();
    ASSERT_TRUE(app->waitUntil([&] { return hiddenParts(fish->stageBounds(), screen).empty(); }, 5s));
    EXPECT_TRUE(app->waitUntil([&] { return std::ranges::count(view->inReach(), name) > 0; }, 600ms));
    // It stays one to ask for until it has two seconds left to swim before it begins to leave, unless it darts back
    // out to make way for the one asked for, and from then on it is none. Judged on this fish itself, as the stream
    // may send the same word again meanwhile.
    Seconds lastInReach{};
    bool dartedOut = false;
    const auto catchable = [&] { return std::ranges::count(view->lineTool().catchable(), fish) > 0; };
    for (Seconds waited = 0s; catchable() && waited < 30s; waited += 100ms) {
        if (view->inReach(*fish)) lastInReach = now();
        app->wait(100ms);
        if (view->dartingIn(*fish)) {
            dartedOut = true;
            EXPECT_FALSE(view->inReach(*fish));
            break;
        }
    }
    if (!dartedOut) {
        EXPECT_NEAR((now() - lastInReach).count(), 2, 0.25);
    }
}

// The first fish never takes the top lane and two in a row never the same one. While the slow fish swims, no fish
// that comes after it takes its lane; then the lane is free again.
TEST_F(AdjectivesCompGameTest, FishKeepToTheirLanes) {
    start(2);
    // Held, so that a fish that comes later never takes the address of one that has gone.
    std::vector<Ref<DisplayObject>> seen;
    // Those that came before the slow fish, with whether each was the one asked for as it came, and those that came
    // while it swam.
    std::vector<std::pair<int, bool>> lanesBefore;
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
                lanesBefore.emplace_back(lane(*fish), fish->name == view->target());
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
    // The slow fish may be the first of all.
    if (!lanesBefore.empty()) {
        EXPECT_NE(lanesBefore.front().first, adjectivesLanes[0]);
    }
    // Only the one asked for, which comes straight back, may follow the fish before in its lane.
    for (std::size_t next = 1; next < lanesBefore.size(); ++next) {
        if (!lanesBefore[next].second) {
            EXPECT_NE(lanesBefore[next].first, lanesBefore[next - 1].first)
                << next << " of " << testing::PrintToString(lanesBefore);
        }
    }
}

// At every width, a fish is whole on the screen and clear of the boat and of the others from the moment it can be seen
// until it has gone, so that the one named can always be caught and shows what it means; and those in the pond when
// play starts are spread across it, rather than crowding in at the left edge with the right half of the water empty.
class AdjectivesScreensTest : public AdjectivesCompGameTest, public testing::WithParamInterface<Size> {};

// At every width, the star of a catch bursts where the fish was caught, right beside it, and stays off it all the way
// that it rides the hook in under the water and up out of it, and off the face of every other fish while it shows.
TEST_P(AdjectivesScreensTest, TheStarBurstsBesideTheCatchAndOffEveryFace) {
    const Size screen = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = screen}}), "adjectives", "comp", 2);
    view = runningGame()->aview.as<AdjectivesCompView>();
    const auto star = [&]() -> const DisplayObject* {
        for (const auto& mark : view->activityInterface->get<Sprite>("marks").children()) {
            if (mark->name == "GoodAnswerUI") return mark.get();
        }
        return nullptr;
    };
    // The caught fish anywhere, the others by their faces, at the front.
    const auto fishOn = [&](const Rect& burst, const Ref<DisplayObject>& caught) -> std::string {
        for (const auto& fish : view->water.things) {
            Rect body = fish.as<MovieClip>()->get<DisplayObject>("fish").stageBounds();
            if (fish != caught) body = Rect{body.x + body.width * 0.4, body.y, body.width * 0.6, body.height};
            if (fish->alpha > 0 && body.intersects(burst)) return fish->name;
        }
        return "";
    };
    int catches = 0;
    for (int tries = 0; tries < 8 && catches < 4; ++tries) {
        ASSERT_TRUE(app->waitUntil([&] { return fishToCatch(true) != nullptr; }, 30s));
        const Ref<DisplayObject> named = fishToCatch(true);
        ASSERT_TRUE(grabTool());
        app->glideTo(named->stageBounds().center(), 100ms);
        app->glideTo(named->stageBounds().center(), 50ms);
        const Rect caughtAt = named->stageBounds();
        app->release();
        app->wait(0s);
        // A fish that another swims over on the way is not caught: the test casts again.
        if (summary().goodAnswers() == catches) continue;
        ++catches;
        ASSERT_TRUE(app->waitUntil([&] { return star() && star()->alpha > 0; }, 100ms));
        const Rect burst = markMiddle(star()->stageBounds());
        EXPECT_TRUE(caughtAt.grown(burst.width / 4).intersects(burst))
            << "the star bursts far from the catch: " << burst.x << "," << burst.y << " from " << caughtAt.x << ","
            << caughtAt.y;
        while (star()) {
            if (star()->alpha > 0.2) {
                const Rect shown = markMiddle(star()->stageBounds());
                ASSERT_EQ(fishOn(shown, named), "") << "the star is on a fish";
            }
            app->wait(1s / 60);
        }
        ASSERT_TRUE(app->waitUntil([&] { return !view->water.has(named); }, 2s));
    }
    EXPECT_EQ(catches, 4);
}

// At levels 2 and 3, where every fish shows a word.
class AdjectivesSpreadTest : public AdjectivesCompGameTest,
                             public testing::WithParamInterface<std::tuple<int, Size>> {};

TEST_P(AdjectivesSpreadTest, FishAreWholeOnTheScreenAndSpreadAcrossItWhenPlayStarts) {
    const auto [level, screen] = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = screen}}), "adjectives", "comp", level);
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

    // Under the boat's hull, never behind it, and so under the surface; at full colour, never a ghost, and cut only
    // by the left or right edge as it swims in or out; and each fish, with all that it shows, clear of every other,
    // the slow and the fast fish too, so that what tells one fish is never taken for another's. The fish asked for is
    // in the pond for as long as it is asked, but for the moment, under a second, that it takes to find room to swim
    // back in after it has swum off.
    const double hullBottom = view->ui->localToGlobal(ResolutionTools::pos(Point{0, 308})).y;
    Seconds askedAndAway{};
    for (Seconds played = 0s; played < 40s; played += 100ms) {
        app->wait(100ms);
        const std::string asked = view->target();
        const bool there = std::ranges::any_of(view->water.things, [&](const auto& fish) {
            return fish->name == asked && (!swims(*fish) || fish->stageBounds().intersects(
                                                                Rect{0, 0, 1.0 * screen.width, 1.0 * screen.height}));
        });
        askedAndAway = asked.empty() || there ? 0s : askedAndAway + 100ms;
        ASSERT_LE(askedAndAway, 1s) << asked << " is asked for but not in the pond";
        for (const auto& fish : view->water.things) {
            if (!swims(*fish) || !seen(*fish)) continue;
            ASSERT_EQ(fish->alpha, 1) << fish->name << " is faded";
            const Rect box = fish->stageBounds();
            ASSERT_GE(box.y, 0) << fish->name;
            ASSERT_LE(box.bottom(), screen.height) << fish->name;
            ASSERT_GE(box.y, hullBottom) << fish->name << " swims behind the boat";
            // One darting in from the edge to further on passes behind the others.
            for (const auto& other : view->water.things) {
                if (other == fish || !swims(*other) || !seen(*other)) continue;
                if (view->dartingIn(*fish) || view->dartingIn(*other)) continue;
                ASSERT_FALSE(box.intersects(other->stageBounds())) << fish->name << " over " << other->name;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdjectivesScreensTest, testing::ValuesIn(screenShapes), screenName);
INSTANTIATE_TEST_SUITE_P(
    Shapes, AdjectivesSpreadTest, testing::Combine(testing::Values(2, 3), testing::ValuesIn(screenShapes)),
    [](const auto& info) {
        return "L" + std::to_string(std::get<0>(info.param)) + "_" + screenName({std::get<1>(info.param), info.index});
    });

// The pixels that a fish draws as it shows now, each where it lies on the stage.
std::vector<Point> drawnPoints(const Ref<DisplayObject>& fish) {
    const Rect local = fish->localBounds();
    BitmapData pixels(static_cast<int>(std::ceil(local.width)), static_cast<int>(std::ceil(local.height)));
    pixels.draw(fish, Matrix::translation(local.topLeft() * -1));
    std::vector<Point> drawn;
    for (int y = 0; y < pixels.height(); ++y) {
        for (int x = 0; x < pixels.width(); ++x) {
            if ((pixels.pixel(x, y) >> 24) > 40)
                drawn.push_back(fish->localToGlobal({local.x + x + 0.5, local.y + y + 0.5}));
        }
    }
    return drawn;
}

// At every width, the cross for a wrong fish sits just beside it at its tail end, off all that it draws, clear of its
// face and of every other fish's by a margin and nearer to it than to any other fish, so that it is plain which one was
// wrong; and it goes along with the fish while it shows. So too for one taken as it swims in at the left edge, with no
// room behind its tail, where what it thinks of or wears above its body (the hungry one's dream of a worm, the sick
// one's ice pack) reaches beyond the zone that the hook takes it by.
TEST_P(AdjectivesScreensTest, TheCrossSitsBesideTheWrongFishOffItAndClearOfEveryFace) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "adjectives", "comp", 2);
    view = runningGame()->aview.as<AdjectivesCompView>();
    model = runningGame()->amodel.as<StreamModel>();
    const auto crossBeside = [&](const Ref<DisplayObject>& other) {
        cast(other);
        app->wait(50ms);
        const DisplayObject* cross = shownCross(*view);
        ASSERT_TRUE(cross);
        const Rect whole = cross->stageBounds();
        const Rect mark = markMiddle(whole);
        const std::vector<Point> drawn = drawnPoints(other);
        Rect body;
        for (const Point& point : drawn) body = body.united({point.x, point.y, 0.5, 0.5});
        EXPECT_TRUE(std::ranges::none_of(drawn, [&](Point point) { return whole.contains(point); }))
            << "the cross is on " << other->name;
        EXPECT_TRUE(
            std::ranges::any_of(drawn, [&](Point point) { return whole.grown(whole.width / 2).contains(point); }))
            << "the cross is off " << other->name;
        EXPECT_LT(mark.center().x, body.center().x) << "the cross is at the front of " << other->name;
        const Rect zone = other.as<MovieClip>()->get<DisplayObject>("fish").stageBounds();
        const double margin = mark.width / 10;
        const Rect face{zone.x + zone.width * 0.4, zone.y, zone.width * 0.6, zone.height};
        EXPECT_FALSE(face.grown(margin).intersects(mark)) << "the cross is at the face of " << other->name;
        const auto distance = [&](const Rect& box) {
            const Point at = mark.center();
            const double dx = std::max({box.x - at.x, 0.0, at.x - box.right()});
            const double dy = std::max({box.y - at.y, 0.0, at.y - box.bottom()});
            return std::hypot(dx, dy);
        };
        for (const auto& swimmer : view->water.things) {
            if (swimmer == other || swimmer->alpha <= 0 || swimmer->parent() != other->parent()) continue;
            const Rect seen = swimmer.as<MovieClip>()->get<DisplayObject>("fish").stageBounds();
            EXPECT_GT(distance(seen), mark.width / 2) << "the cross is as near to " << swimmer->name;
            EXPECT_GT(distance(seen), distance(body)) << "the cross is nearer to " << swimmer->name;
            EXPECT_FALSE(
                (Rect{seen.x + seen.width * 0.4, seen.y, seen.width * 0.6, seen.height}).grown(margin).intersects(mark))
                << "the cross is at the face of " << swimmer->name;
        }
        // It goes along with the fish as it swims on, keeping its place beside it, unless the fish darts back out of
        // the pond to make way for the one asked for.
        const Point apart = mark.center() - other->stageBounds().center();
        app->wait(400ms);
        if (!view->water.has(other) || view->dartingIn(*other)) return;
        ASSERT_EQ(shownCross(*view), cross);
        const Point stillApart = markMiddle(cross->stageBounds()).center() - other->stageBounds().center();
        EXPECT_NEAR(stillApart.x, apart.x, 6) << "the cross is left behind";
        ASSERT_TRUE(app->waitUntil([&] { return shownCross(*view) == nullptr; }, 2s));
    };
    ASSERT_TRUE(app->waitUntil([&] { return fishToCatch(false) != nullptr; }, 30s));
    crossBeside(fishToCatch(false));
    // One swimming in at the left edge, with no other over it.
    const auto swimmingIn = [&]() -> Ref<DisplayObject> {
        const auto& all = view->lineTool().catchable();
        for (const auto& fish : all) {
            const Rect box = fish->stageBounds();
            const bool clear = std::ranges::none_of(
                all, [&](const auto& other) { return other != fish && other->stageBounds().intersects(box); });
            if (box.x >= 0 && box.x < box.width / 4 && clear && !view->lineTool().wanted(*fish)) return fish;
        }
        return nullptr;
    };
    ASSERT_TRUE(app->waitUntil([&] { return swimmingIn() != nullptr; }, 30s));
    crossBeside(swimmingIn());
}

// Wherever the hook is taken in the water, its line hangs in smooth curves round the boat, never in a kink, at every
// width.
TEST_P(AdjectivesScreensTest, TheLineBendsSmoothlyWhereverTheHookGoes) {
    const Size screen = GetParam();
    startGame(launch({.machine = {.edition = "english", .size = screen}}), "adjectives", "comp", 2);
    view = runningGame()->aview.as<AdjectivesCompView>();
    const auto sharpest = [&] {
        const auto& path = view->lineTool().path();
        double most = 0;
        std::optional<Point> before;
        for (std::size_t i = 1; i < path.size(); ++i) {
            const Point leg = path[i] - path[i - 1];
            if (leg.length() < 0.5) continue;
            if (before) {
                const double turn =
                    std::abs(std::atan2(before->x * leg.y - before->y * leg.x, before->x * leg.x + before->y * leg.y));
                most = std::max(most, turn * 180 / std::numbers::pi);
            }
            before = leg;
        }
        return most;
    };
    ASSERT_TRUE(grabTool());
    const double surface = view->ui->localToGlobal(ResolutionTools::pos(Point{0, 232})).y;
    for (double x = 0.04; x < 1; x += 0.08) {
        for (double y = 0.1; y < 1; y += 0.2) {
            const Point at{screen.width * x, surface + (screen.height - surface) * y};
            app->glideTo(at, 20ms);
            ASSERT_LT(sharpest(), 30) << "a kink in the line with the hook at " << at.x << "," << at.y;
        }
        // Let go there, it is reeled back under the rod's tip.
        app->release();
        for (Seconds waited = 0s; waited < adjectivesHook.homeTime + 100ms; waited += 50ms) {
            app->wait(50ms);
            ASSERT_LT(sharpest(), 30) << "a kink in the line as the hook comes back from " << x;
        }
        ASSERT_TRUE(grabTool());
    }
    app->release();
}

// After every catch there is a right fish to catch next, whole on the screen and clear of the bar: at level 1 another
// live one swims in while the catch is landed, even where it was the last in the pond; at level 3 the fish named next
// is there, in full colour, when its word is said.
class AdjectivesNextFishTest : public AdjectivesCompGameTest,
                               public testing::WithParamInterface<std::tuple<int, Size>> {};

TEST_P(AdjectivesNextFishTest, AfterEachCatchTheNextRightFishIsWholeInTheWater) {
    const auto [level, screen] = GetParam();
    const auto whole = [&](const DisplayObject& fish) {
        return swims(fish) && fish.alpha >= 1 && hiddenParts(fish.stageBounds(), screen).empty();
    };
    startGame(launch({.machine = {.edition = "english", .size = screen}}), "adjectives", "comp", level);
    view = runningGame()->aview.as<AdjectivesCompView>();
    // One in the pond, whole and with time to be reached, that no other fish swims over.
    const auto castable = [&]() -> Ref<DisplayObject> {
        for (const auto& fish : view->water.things) {
            const Rect box = fish->stageBounds();
            const bool clear = std::ranges::none_of(view->water.things, [&](const auto& other) {
                return other != fish && other->stageBounds().contains(box.center());
            });
            const bool early = box.right() < screen.width * 0.7;
            if (whole(*fish) && clear && early && view->lineTool().wanted(*fish)) return fish;
        }
        return nullptr;
    };
    int catches = 0;
    for (int tries = 0; tries < 12 && catches < 4; ++tries) {
        ASSERT_TRUE(app->waitUntil([&] { return castable() != nullptr; }, 20s)) << "level " << level;
        const Ref<DisplayObject> fish = castable();
        const int before = summary().goodAnswers();
        cast(fish);
        if (summary().goodAnswers() == before) continue;
        ++catches;
        if (level == 1) {
            const auto another = [&] {
                return std::ranges::any_of(view->water.things, [&](const auto& other) {
                    return other != fish && view->lineTool().wanted(*other) && whole(*other);
                });
            };
            EXPECT_TRUE(app->waitUntil(another, 1s)) << "no live fish whole in the pond after catching " << fish->name;
        } else {
            ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
            EXPECT_TRUE(std::ranges::any_of(
                view->water.things, [&](const auto& other) { return other->name == view->target() && whole(*other); }))
                << view->target() << " is asked for but not whole in the pond";
        }
    }
    EXPECT_EQ(catches, 4) << "level " << level;
}

std::string levelAndScreen(const testing::TestParamInfo<std::tuple<int, Size>>& info) {
    return "L" + std::to_string(std::get<0>(info.param)) + "_" + screenName({std::get<1>(info.param), info.index});
}

INSTANTIATE_TEST_SUITE_P(Shapes, AdjectivesNextFishTest,
                         testing::Combine(testing::Values(1, 3), testing::ValuesIn(screenShapes)), levelAndScreen);

// The fast fish would catch up with those ahead of it: sent while the pond is full, it waits out of sight until they
// are far enough on, and then crosses without touching any.
TEST_F(AdjectivesCompGameTest, AFastFishWaitsForRoomAndThenCatchesUpWithNone) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return std::ranges::count_if(view->water.things, swimsHere) >= 3; }, 20s));
    const std::vector<Ref<DisplayObject>> before = view->water.things;
    view->addNewFish("fast");
    const auto fast = [&] {
        return std::ranges::find_if(view->water.things, [&](const auto& fish) {
            return fish->name == "fast" && std::ranges::find(before, fish) == before.end();
        });
    };
    bool came = false;
    for (Seconds waited = 0s; waited < 25s && (!came || fast() != view->water.things.end()); waited += 50ms) {
        app->wait(50ms);
        if (fast() == view->water.things.end() || !swims(**fast())) continue;
        came = true;
        // One darting in from the left edge passes behind the others, by design, until it sets off.
        if (view->dartingIn(**fast())) continue;
        for (const auto& other : view->water.things) {
            if (other == *fast() || !swims(*other) || view->dartingIn(*other)) continue;
            ASSERT_FALSE((*fast())->stageBounds().intersects(other->stageBounds())) << "it swims into " << other->name;
        }
    }
    EXPECT_TRUE(came) << "the fast fish never came";
}

// Fast fish cross the pond in half the time, slow ones in two and a half times; level 1 is twice as quick.
class AdjectivesPaceTest : public AdjectivesCompGameTest, public testing::WithParamInterface<int> {};

TEST_P(AdjectivesPaceTest, FishSwimAtTheirOwnPace) {
    const int level = GetParam();
    start(level);
    const double levelFactor = level == 1 ? 2 : 1;
    for (const auto& [fish, unitsASecond] : {std::pair{"happy", 100.0}, {"fast", 200.0}, {"slow", 40.0}}) {
        const Ref<DisplayObject> swimmer = send(fish);
        ASSERT_TRUE(swimmer) << fish;
        // One that darts in first, further on, swims at its pace from where it sets off.
        ASSERT_TRUE(app->waitUntil([&] { return !view->dartingIn(*swimmer); }, 5s)) << fish;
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
