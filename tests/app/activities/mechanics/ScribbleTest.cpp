/*
 * Presses and rubs a drawn square with a scripted finger, and checks when the scribble judges it,
 * when its brush is heard and when its strokes disappear. A press on the square begins the stroke,
 * frames are then run between moves, and the release or a cancel ends it. Both callbacks write
 * into one log, so the order of sounds and judgement can be compared.
 */
#include "app/activities/mechanics/Scribble.h"

#include <gmock/gmock.h>

#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr ScribbleRules snowBrush{.longerThan = 500ms, .width = 10, .color = 0x7BB0C6};

// An animal under snow, rubbed with a finger.
class ScribbleTest : public RuntimeTest {
protected:
    ScribbleTest() : scribble(snowBrush) {
        stage().addChild(animal);
        stage().addChild(strokes);
        animal->name = "seal";
        animal->add<Shape>()->beginFill(0x888888).drawRect({200, 200, 200, 200}).endFill();
        animal->on(Event::pointerDown).add(this, [this] { scribble.begin(*animal, *strokes); });
        scribble.judged = [this](DisplayObject& thing) { log.push_back(thing.name); };
        scribble.brushing = [this](bool on) { log.emplace_back(on ? "brush" : "quiet"); };
    }

    // Presses, then moves every 100 ms for that many moves, rests, and lets go.
    void rub(int moves, Seconds rest = 0s, Point release = {300, 300}) {
        machine.window().press({300, 300});
        runFrames(1);
        // The x swings between 310 and 300 while the y grows by one, so each move reaches a new
        // point and stays on the square, which spans 200 to 400 both ways.
        for (int move = 1; move <= moves; ++move) {
            machine.window().move({300.0 + 10 * (move % 2), 300.0 + move});
            runFor(100ms);
        }
        runFor(rest);
        machine.window().release(release);
        runFrames(1);
    }

    Ref<Sprite> animal = make<Sprite>();
    Ref<Sprite> strokes = make<Sprite>();
    Scribble scribble;
    std::vector<std::string> log;
};

TEST_F(ScribbleTest, OnlyAPressHeldLongerThanTheThresholdIsJudged) {
    struct Case {
        int moves;
        Seconds rest;
        bool judged;
    };
    const Case cases[] = {
        {3, 0s, false},     // 300 ms of rubbing
        {6, 0s, true},      // 600 ms
        {0, 300ms, false},  // held still, briefly
        {0, 600ms, true},   // held still, long enough
    };
    for (const Case& tried : cases) {
        log.clear();
        rub(tried.moves, tried.rest);
        // Only the seal's entries are counted, since the moves log the brush as well.
        EXPECT_EQ(std::ranges::count(log, "seal"), tried.judged ? 1 : 0) << tried.moves << " " << tried.rest.count();
        EXPECT_EQ(strokes->numChildren(), 0) << "no stroke stays";
    }
}

TEST_F(ScribbleTest, TheBrushIsHeardWhileTheFingerMovesAndJustAfter) {
    machine.window().press({300, 300});
    runFrames(1);
    machine.window().move({320, 310});
    runFrames(1);
    EXPECT_THAT(log, ElementsAre("brush"));
    EXPECT_EQ(strokes->numChildren(), 1);
    runFor(150ms);
    machine.window().move({330, 320});
    runFor(150ms);
    EXPECT_THAT(log, ElementsAre("brush")) << "each move puts the stop off";
    // That makes 250 ms since the last move, where 150 ms still kept the brush on. With the next
    // 300 ms the press has lasted about 700 ms, past the threshold, so the release judges.
    runFor(100ms);
    EXPECT_THAT(log, ElementsAre("brush", "quiet"));
    runFor(300ms);
    machine.window().release({330, 320});
    runFrames(1);
    EXPECT_THAT(log, ElementsAre("brush", "quiet", "seal"));
}

TEST_F(ScribbleTest, TheReleaseJudgesThePressedThingWhereverTheFingerEnds) {
    // Seven moves hold the press for about 700 ms, and the release lands far off the square.
    rub(7, 0s, {800, 600});
    EXPECT_EQ(std::ranges::count(log, "seal"), 1);
}

TEST_F(ScribbleTest, ACancelledStrokeIsNotJudgedAndSilencesTheBrush) {
    machine.window().press({300, 300});
    runFrames(1);
    machine.window().move({320, 310});
    // Long enough to be judged on release, so it is the cancel that must prevent it.
    runFor(600ms);
    log.clear();
    scribble.cancel();
    machine.window().release({320, 310});
    runFrames(1);
    EXPECT_THAT(log, IsEmpty());
    EXPECT_EQ(strokes->numChildren(), 0);
}

}  // namespace
}  // namespace kz
