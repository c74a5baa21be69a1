/*
 * Drives a line tool with simulated presses, moves and releases, running frames between them so
 * that the tool can react before the next input. The fixture's callbacks write marks and verdicts
 * into one log, and the earlier tests compare that log, where order counts. The later tests
 * replace the fixture's tool with one built from other rules and check where the line is drawn and
 * how the net travels home.
 */
#include "app/activities/mechanics/LineTool.h"

#include <gmock/gmock.h>

#include <cmath>
#include <numbers>

#include "app/utils/ResolutionTools.h"
#include "runtime/display/Sprite.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::ElementsAre;

// In design units, which are two pixels here.
constexpr LineToolRules pondLine{.anchor = {10, 10}, .home = {50, 50}, .lineWidth = 1};

// A net on a line over two insects, one of them wanted.
class LineToolTest : public RuntimeTest {
protected:
    LineToolTest() {
        stage().addChild(scene);
        net->addChild(square({-15, -15, 30, 30}));
        net->setPosition({100, 100});
        tool.emplace(*this, drag, *net, *line, pondLine);
        tool->judging = true;
        tool->wanted = [](const DisplayObject& thing) { return thing.name == "bee"; };
        tool->caught = [this](DisplayObject& thing, bool good) {
            log.push_back(thing.name + (good ? " good" : " wrong"));
        };
        tool->markChanged = [this](DisplayObject& thing, bool marked) {
            log.push_back((marked ? "+" : "-") + thing.name);
        };
        // Both insects are still unnamed and undrawn here, because SetUp runs after the
        // constructor. That works since the callbacks read the name when they are called, not when
        // the insect is offered.
        for (const auto& insect : {bee, ant}) tool->offer(insect);
    }

    Ref<Shape> square(Rect box, const char* name = "") {
        auto shape = make<Shape>();
        shape->name = name;
        shape->beginFill(0x336699).drawRect(box).endFill();
        return shape;
    }

    // Takes the net to a point and lets go.
    void fish(Point to) {
        // The press is at a fixed point, so the net must be at home, at 100, 100, before each
        // call. The way is walked in fifths with a frame after each: towards 530, 330 the net
        // passes 358, 238 and 444, 284, clear of the bee, so only the ant gets marked.
        machine.window().press({100, 100});
        runFrames(1);
        for (int step = 1; step <= 5; ++step) {
            machine.window().move(Point{100, 100} + (to - Point{100, 100}) * (step / 5.0));
            runFrames(1);
        }
        machine.window().release(to);
        runFrames(1);
    }

    // Declaration order matters: the scene must exist before the shapes added to it, and the tool
    // comes after all that it is built with, so it is destroyed first.
    Ref<Sprite> scene = make<Sprite>();
    Ref<Shape> bee = scene->add<Shape>(), ant = scene->add<Shape>();
    Ref<Shape> line = scene->add<Shape>();
    Ref<Sprite> net = scene->add<Sprite>();
    Dragger drag;
    // Optional so that a test can emplace a tool with other rules; this destroys the old one
    // together with its judging flag and callbacks.
    std::optional<LineTool> tool;
    std::vector<std::string> log;

    void SetUp() override {
        bee->name = "bee";
        bee->beginFill(0xFFCC00).drawRect({300, 300, 60, 60}).endFill();
        ant->name = "ant";
        ant->beginFill(0x993300).drawRect({500, 300, 60, 60}).endFill();
    }
};

TEST_F(LineToolTest, TheReleaseJudgesTheMarkedThingOnly) {
    struct Case {
        Point to;
        std::vector<std::string> heard;
    };
    // The mark is taken off before the verdict is given, hence "-bee" ahead of "bee good".
    const Case cases[] = {
        {{330, 330}, {"+bee", "-bee", "bee good"}},
        {{530, 330}, {"+ant", "-ant", "ant wrong"}},
        {{420, 200}, {}},  // over nothing: only home again
    };
    for (const Case& tried : cases) {
        log.clear();
        fish(tried.to);
        EXPECT_EQ(log, tried.heard) << tried.to.x;
        EXPECT_EQ(net->position(), (Point{100, 100}));
    }
}

TEST_F(LineToolTest, AThingThatHasLeftIsNeverJudged) {
    const std::function<void()> leavings[] = {
        [this] { tool->withdraw(bee); },
        [this] { bee->removeFromParent(); },
    };
    for (const auto& leave : leavings) {
        log.clear();
        machine.window().press({100, 100});
        runFrames(1);
        machine.window().move({330, 330});
        runFrames(2);
        // Without a marked bee at this point the check after the release would pass for no reason.
        ASSERT_EQ(tool->marked(), bee);
        leave();
        machine.window().release({330, 330});
        runFrames(1);
        EXPECT_THAT(log, testing::Not(testing::Contains(testing::HasSubstr("good"))));
        // Puts the bee back under the net and offers it again, so that the second way of leaving
        // starts like the first.
        scene->addChildAt(bee, 0);
        tool->offer(bee);
    }
}

TEST_F(LineToolTest, NothingIsJudgedBeforePlayNorWhenAPauseTakesTheTool) {
    tool->judging = false;
    fish({330, 330});
    EXPECT_THAT(log, ElementsAre("+bee", "-bee"));

    log.clear();
    tool->judging = true;
    machine.window().press({100, 100});
    runFrames(1);
    machine.window().move({330, 330});
    runFrames(2);
    drag.cancel();
    // Checked without running another frame: cancelling must unmark the bee and put the net home
    // at once.
    EXPECT_THAT(log, ElementsAre("+bee", "-bee"));
    EXPECT_EQ(net->position(), ResolutionTools::pos(pondLine.home));
}

TEST_F(LineToolTest, TheLineFollowsTheToolFromItsAnchor) {
    machine.window().press({100, 100});
    runFrames(1);
    machine.window().move({600, 500});
    runFrames(2);
    // The anchor 10, 10 is 20, 20 in pixels. The net stays right of it and below it, so the right
    // and bottom edges of the bounds give the line's far end.
    const Rect drawn = line->bounds();
    EXPECT_NEAR(drawn.x, 20, 1);
    EXPECT_NEAR(drawn.y, 20, 1);
    EXPECT_NEAR(drawn.right(), 600, 2);
    EXPECT_NEAR(drawn.bottom(), 500, 2);
    machine.window().release({600, 500});
    runFrames(2);
    EXPECT_NEAR(line->bounds().right(), 100, 2);
}

// Tied to the eye of a hook above its origin, the line ends there in every frame of the way home, not where the hook
// was a frame before.
TEST_F(LineToolTest, TheLineEndsAtTheToolsEyeAllTheWayHome) {
    cancelAll();
    constexpr LineToolRules hookLine{.anchor = {10, 10}, .home = {50, 50}, .tie = {0, -20}, .homeTime = 500ms};
    tool.emplace(*this, drag, *net, *line, hookLine);
    // The tie of -20 design units is 40 pixels, which puts the eye at 100, 60 while the net is at
    // home.
    const auto eye = [&] { return net->position() + Point{0, -40}; };
    runFrames(1);
    EXPECT_NEAR(line->bounds().right(), eye().x, 3);
    EXPECT_NEAR(line->bounds().bottom(), eye().y, 3);
    machine.window().press({100, 100});
    runFrames(1);
    machine.window().move({600, 500});
    runFrames(2);
    machine.window().release({600, 500});
    // The frames together must outlast homeTime, or the net would not be home for the last check.
    for (int frame = 0; frame < 32; ++frame) {
        runFrames(1);
        ASSERT_NEAR(line->bounds().right(), eye().x, 3) << frame;
        ASSERT_NEAR(line->bounds().bottom(), eye().y, 3) << frame;
    }
    EXPECT_EQ(net->position(), ResolutionTools::pos(hookLine.home));
}

// A line that must keep off a boat passes under it in a curve, never through it and never in a kink, wherever the tool
// is taken beyond it: below it, beside its hull or far under it.
TEST_F(LineToolTest, TheLineCurvesUnderWhatItKeepsOff) {
    cancelAll();
    constexpr LineToolRules boatLine{.anchor = {60, 30}, .home = {50, 50}, .keepOff = {100, 20, 100, 100}};
    tool.emplace(*this, drag, *net, *line, boatLine);
    // The keepOff box in pixels, shrunk by one so that a line running along its edge does not
    // count as inside.
    const Rect boat = Rect{200, 40, 200, 200}.grown(-1);
    for (const Point to : {Point{480, 200}, Point{520, 300}, Point{330, 420}, Point{600, 700}}) {
        machine.window().press(net->position());
        runFrames(1);
        machine.window().move(to);
        runFrames(2);
        const std::vector<Point>& path = tool->path();
        // Two points would be a straight line, and from the anchor at 120, 60 that crosses the
        // boat for each of these targets: towards 480, 200 it is at 200, 91, inside the hull.
        ASSERT_GE(path.size(), 3U) << to.x << "," << to.y << ": the line runs straight through the boat";
        EXPECT_NEAR(path.front().x, 120, 1);
        EXPECT_NEAR(path.back().x, to.x, 2);
        EXPECT_NEAR(path.back().y, to.y, 2);
        double steepestTurn = 0;
        for (std::size_t i = 1; i < path.size(); ++i) {
            for (int step = 0; step <= 10; ++step) {
                ASSERT_FALSE(boat.contains(path[i - 1] + (path[i] - path[i - 1]) * (step / 10.0)))
                    << to.x << "," << to.y << ": through the boat";
            }
            if (i + 1 == path.size()) continue;
            const Point in = path[i] - path[i - 1], out = path[i + 1] - path[i];
            // The angle between two successive segments, from their cross and dot products: 0 when
            // they run straight on, 45 degrees from 1, 0 to 1, 1. With the limit of 20 degrees a
            // right-angled bend must be spread over at least five points.
            const double turn = std::abs(std::atan2(in.x * out.y - in.y * out.x, in.x * out.x + in.y * out.y));
            steepestTurn = std::max(steepestTurn, turn * 180 / std::numbers::pi);
        }
        EXPECT_LT(steepestTurn, 20) << to.x << "," << to.y << ": the line kinks";
        machine.window().release(to);
        runFrames(40);
    }
}

// Let go under the boat or beyond it, the tool is reeled home round the boat's side, its line never through the boat,
// and the tool itself never behind it.
TEST_F(LineToolTest, TheToolComesHomeRoundWhatTheLineKeepsOff) {
    cancelAll();
    constexpr LineToolRules boatLine{
        .anchor = {60, 30}, .home = {50, 50}, .homeTime = 500ms, .keepOff = {100, 20, 100, 100}};
    tool.emplace(*this, drag, *net, *line, boatLine);
    const Rect boat = Rect{200, 40, 200, 200}.grown(-1);
    // From 300, 250 the straight way home would pass 250, 212, inside the boat, so the net has to
    // go round.
    for (const Point to : {Point{300, 250}, Point{300, 400}, Point{520, 200}}) {
        machine.window().press(net->position());
        runFrames(1);
        machine.window().move(to);
        runFrames(2);
        machine.window().release(to);
        for (int frame = 0; frame < 40; ++frame) {
            runFrames(1);
            // Tests the net's origin and not its square, which already overlaps the hull when let
            // go ten pixels below it.
            ASSERT_FALSE(boat.contains(net->position())) << to.x << "," << to.y << ": behind the boat at " << frame;
            const std::vector<Point>& path = tool->path();
            for (std::size_t i = 1; i < path.size(); ++i) {
                for (int step = 0; step <= 10; ++step) {
                    ASSERT_FALSE(boat.contains(path[i - 1] + (path[i] - path[i - 1]) * (step / 10.0)))
                        << to.x << "," << to.y << ": the line goes through the boat at " << frame;
                }
            }
        }
        EXPECT_EQ(net->position(), ResolutionTools::pos(boatLine.home));
    }
}

}  // namespace
}  // namespace kz
