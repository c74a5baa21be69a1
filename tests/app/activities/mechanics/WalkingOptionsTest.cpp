#include <gmock/gmock.h>

#include <algorithm>
#include <string>

#include "app/activities/ActivityController.h"
#include "app/activities/mechanics/WalkingView.h"
#include "app/activities/speaking/ExpView.h"
#include "app/utils/ResolutionTools.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Screens.h"

namespace kz {
namespace {

using ResolutionTools::posX;

// Santa's walk, with the options of the scenes whose first thing walks in from the edge.
constexpr WalkingRules edgeWalk{
    .walker = "santa",
    .itemContainer = "signContainer",
    .firstItemAt = {0, 360},
    .firstWalk = {2s, 0},
    .laterWalk = {2s, 1000},
    .backgroundPeriod = 4025,
    .firstArrivalX = 800,
    .asksOnArrival = true,
    .mouthBackAfter = 1s,
};

class EdgeWalkingView : public WalkingView {
public:
    EdgeWalkingView() : WalkingView(edgeWalk) { mouth = addMouthForLipSync({400, 300}); }

    Ref<MovieClip> mouth;
    int arrivals = 0;

private:
    Ref<MovieClip> makeItem(const std::string&) override { return getClip("sign"); }
    void arrived() override { ++arrivals; }
    void celebrate() override {}
    void skip() override {}
};

// Santa's walk with things set closer together than a wide screen is across.
constexpr WalkingRules shortWalk{
    .walker = "santa",
    .itemContainer = "signContainer",
    .firstItemAt = {0, 360},
    .firstWalk = {2s, 0},
    .laterWalk = {1s, 500},
    .backgroundPeriod = 4025,
    .firstArrivalX = 800,
};

class ShortWalkingView : public WalkingView {
public:
    ShortWalkingView() : WalkingView(shortWalk) {}

private:
    Ref<MovieClip> makeItem(const std::string&) override { return getClip("sign"); }
    void celebrate() override {}
    void skip() override {}
};

// Santa's walk, where each sign walks in by itself from the same place.
constexpr WalkingRules walkWithoutContainer{
    .walker = "santa",
    .itemContainer = nullptr,
    .firstItemAt = {1363, 618},
    .firstWalk = {1s, 600},
    .laterWalk = {1s, 600},
    .backgroundPeriod = 4025,
};

class SelfWalkingView : public WalkingView {
public:
    SelfWalkingView() : WalkingView(walkWithoutContainer) {}

    int departures = 0;
    int arrivals = 0;

private:
    Ref<MovieClip> makeItem(const std::string&) override { return getClip("sign"); }
    void settingOff() override { ++departures; }
    void arrived() override { ++arrivals; }
    void celebrate() override {}
    void skip() override {}
};

// A walking scene of its own, on the scene of a running one.
class WalkingOptionsTest : public AppTest {};

TEST_F(WalkingOptionsTest, TheFirstItemWalksInFromTheEdgeAndTheQuestionWaitsForTheArrival) {
    startGame(launch(), "toys", "exp", 3);
    const auto view = make<EdgeWalkingView>();
    stage().addChild(view);
    // A question is never asked over the countdown: the walk is watched in play.
    ASSERT_TRUE(app->waitUntil([&] { return view->isPlaying(); }, 10s));
    app->takeSounds();
    view->updateNewItem("doll");
    const Ref<MovieClip> item = view->ui->child("signContainer").get<MovieClip>("doll");
    EXPECT_EQ(item->x, posX(1363) + static_cast<int>(item->width() / 2)) << "just outside the right edge";
    EXPECT_FALSE(view->mouth->visible);

    // The mouth comes back on its own time, while the walk goes on.
    app->wait(1100ms);
    EXPECT_TRUE(view->mouth->visible);
    EXPECT_EQ(view->arrivals, 0);
    EXPECT_THAT(app->takeSounds(), testing::Not(testing::Contains("question")));

    app->wait(1s);
    EXPECT_EQ(view->arrivals, 1);
    EXPECT_NEAR(item->x + view->ui->child("signContainer").x, posX(800), 1);
    EXPECT_THAT(app->takeSounds(), testing::Contains("question"));
    view->close();
    view->removeFromParent();
}

// A walking scene of its own on a screen of one shape.
class WalkingOnScreensTest : public AppTest, public testing::WithParamInterface<Size> {};

// On a screen wider than the walk, the thing named before would stay half in sight while the next is asked for.
TEST_P(WalkingOnScreensTest, TheWalkGoesOnUntilTheItemBeforeHasLeftTheScreen) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "toys", "exp", 1);
    const auto view = make<ShortWalkingView>();
    stage().addChild(view);
    ASSERT_TRUE(app->waitUntil([&] { return view->isPlaying(); }, 10s));
    const MovieClip& container = view->ui->child("signContainer");
    std::vector<Ref<DisplayObject>> items;
    for (const char* key : {"doll", "ball", "kite"}) {
        view->updateNewItem(key);
        items.push_back(container.get<MovieClip>(key));
        app->wait(2100ms);
        EXPECT_NEAR(items.back()->x + container.x, posX(800), 1) << key << " stops where the first did";
        if (items.size() > 1) {
            EXPECT_LE(items[items.size() - 2]->stageBounds().right(), 0) << key;
        }
    }
    view->close();
    view->removeFromParent();
}

INSTANTIATE_TEST_SUITE_P(Screens, WalkingOnScreensTest, testing::ValuesIn(screenShapes), screenName);

TEST_F(WalkingOptionsTest, WithoutAContainerEachItemWalksInByItselfAndTheOneBeforeStays) {
    startGame(launch(), "toys", "exp", 1);
    const auto view = make<SelfWalkingView>();
    stage().addChild(view);
    ASSERT_TRUE(app->waitUntil([&] { return view->isPlaying(); }, 10s));
    const MovieClip& background = view->ui->child("background");
    std::vector<Ref<DisplayObject>> items;
    for (const char* key : {"doll", "ball", "kite"}) {
        const double backgroundFrom = background.x;
        view->updateNewItem(key);
        const Ref<DisplayObject> item = view->ui->child(key);
        EXPECT_EQ(item->parent(), view->ui.get());
        EXPECT_EQ(item->x, posX(1363)) << key << " comes where the first did";
        app->wait(1100ms);
        EXPECT_NEAR(item->x, posX(763), 1) << key;
        EXPECT_NEAR(background.x, backgroundFrom - posX(600), 1);
        items.push_back(item);
    }
    EXPECT_EQ(view->departures, 3);
    EXPECT_EQ(view->arrivals, 3);
    EXPECT_EQ(items[0]->parent(), nullptr) << "gone once two came after it";
    EXPECT_EQ(items[1]->parent(), view->ui.get());
    EXPECT_NEAR(items[1]->x, posX(763), 1) << "stays where it stopped";
    view->close();
    view->removeFromParent();
}

// A walking game's skipped thing, and the part of it (a path inside it, or none for the whole) that leaves.
struct SkipExit {
    const char* theme;
    const char* leaving;
};

class WalkingSkipTest : public AppTest, public testing::WithParamInterface<SkipExit> {};

// A thing left unnamed goes off by itself, on a 4:3 screen where the speech button is nearest: it never shows under the
// button nor past the edge, is out of sight before the walk on (so that the frame after a skip never asks for it
// again), and is back in its place for the next walk to be measured from. The next thing then stands ready to be named
// soon after it is asked for, rather than after a long, empty walk.
TEST_P(WalkingSkipTest, TheSkippedThingGoesOffClearOfTheButtonAndTheNextComesSoon) {
    const auto [theme, leaving] = GetParam();
    const Size screen{1024, 768};
    startGame(launch({.machine = {.edition = "english", .size = screen}}), theme, "exp", 1);
    const Ref<ActivityView> game = runningGame()->aview;
    auto* view = dynamic_cast<ExpView*>(game.get());
    ASSERT_NE(view, nullptr);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    const std::string skipped = view->target();
    auto& item = const_cast<Sprite&>(dynamic_cast<const Sprite&>(view->presented()));
    const Ref<DisplayObject> part(*leaving ? item.get<DisplayObject>(leaving) : item);
    const Point home = part->position();
    ASSERT_TRUE(app->waitUntil([&] { return view->target() != skipped; }, 21s));

    const Rect button = view->soundTool->stageBounds();
    bool moved = false;
    for (Seconds waited = 0s; view->target().empty() && waited < 3s; waited += 17ms) {
        app->wait(17ms);
        if (!part->visible || part->alpha < 0.05) continue;
        const Rect seen = part->stageBounds();
        moved = moved || part->position() != home;
        EXPECT_FALSE(seen.intersects(button)) << skipped << " goes under the speech button after " << waited.count();
        EXPECT_LE(seen.right(), screen.width) << skipped << " is cut by the edge after " << waited.count();
    }
    EXPECT_TRUE(moved) << skipped << " never went off";
    ASSERT_NE(view->target(), "") << "no next thing came";
    EXPECT_FALSE(part->visible) << skipped << " is still in sight as the next is asked for";
    EXPECT_EQ(part->position(), home) << skipped << " is not back in its place for the next walk";
    EXPECT_TRUE(app->waitUntil([&] { return !view->soundTool->inactive(); }, 1500ms))
        << "the speech button is still grey long after the next thing was asked for";
}

INSTANTIATE_TEST_SUITE_P(Themes, WalkingSkipTest,
                         testing::Values(SkipExit{"wildAnimals", "animal.runner"}, SkipExit{"seaAnimals", ""},
                                         SkipExit{"farmAnimals", "animal"}),
                         [](const auto& info) { return std::string(info.param.theme); });

}  // namespace
}  // namespace kz
