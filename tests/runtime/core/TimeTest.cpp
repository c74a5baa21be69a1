/*
 * Checks timers, delayed calls and tweens by running a Runtime frame by frame, 60 frames to a
 * second. Callbacks made by note() append to a shared log, which then shows their order and
 * number. Most tests hang their calls on one owner, whose lifetime bounds them.
 */
#include <gmock/gmock.h>

#include "runtime/core/Timer.h"
#include "runtime/display/Sprite.h"
#include "support/Frames.h"

namespace kz {
namespace {

using testing::ElementsAre;

struct TimeTest : testing::Test {
    auto note(const char* what) {
        return [this, what] { log += what; };
    }

    std::string log;
    Runtime runtime{{}};
    Owner owner;
    Ref<Sprite> sprite = make<Sprite>();
};

// All the deadlines fall within the first frame of about 16.7ms, so only sorting can give "abcde".
// The three calls at 12ms keep the order of their creation, whichever function made them.
TEST_F(TimeTest, CallsComeLaterByDeadlineAndThenByCreation) {
    owner.after(12ms, note("c"));
    owner.delayedCall("sound", 12ms, note("d"));
    owner.after(12ms, note("e"));
    owner.after(5ms, note("b"));
    owner.later(note("a"));
    EXPECT_EQ(log, "");
    runFrames(1);
    EXPECT_EQ(log, "abcde");
}

TEST_F(TimeTest, ChainsDoNotDriftAndZeroDelaysDoNotHang) {
    int links = 0;
    // Each link must count from the last deadline and not from the frame that served it: 100 links
    // of 130ms make 13s exactly, while links rounded up to 8 frames (133.3ms) would fit only 97
    // times.
    std::function<void()> chain = [&] { owner.delayedCall(sprite, 130ms, [&] { ++links, chain(); }); };
    // Asks for itself again each time it runs, so a call made during a frame has to wait for the
    // next one, or that frame would never end.
    std::function<void()> spin = [&] { owner.later(spin); };
    chain();
    spin();
    runFor(13s);
    EXPECT_EQ(links, 100);
}

TEST_F(TimeTest, StoppedTimerKeepsItsCountAndRestartsAFullPeriod) {
    Timer timer(1s, 2);
    std::vector<int> tickFrames;
    timer.ticked.add(&owner, [&] { tickFrames.push_back(static_cast<int>(runtime.frameNumber())); });
    timer.completed.add(&owner, note("!"));
    timer.start();
    runFor(1.5s);
    timer.stop();
    runFor(1s);
    timer.start();
    runFor(3s);
    timer.start();
    runFor(3s);
    // The first tick comes at frame 60. The stop at frame 90 drops the half period, so the start
    // at frame 150 ticks at 210 and completes the count of 2. The last start, at frame 330, ticks
    // once at 390 and completes again, as the count was kept.
    EXPECT_THAT(tickFrames, ElementsAre(60, 210, 390));
    EXPECT_EQ(log, "!!");
}

TEST_F(TimeTest, TimerMayBeDestroyedInItsLastTick) {
    auto timer = std::make_unique<Timer>(10ms, 1);
    timer->ticked.add(&owner, [&] { timer.reset(); });
    timer->completed.add(&owner, note("completed"));
    timer->start();
    runFrames(2);
    EXPECT_EQ(log, "");
}

TEST_F(TimeTest, NewTweenReplacesWhatItIsAskedTo) {
    struct Case {
        Replace replace;
        const char* completed;
        double y;
    };
    for (const auto& [replace, completed, y] :
         {Case{Replace::all, "new", 0}, {Replace::properties, "ynew", 7}, {Replace::none, "xynew", 7}}) {
        log.clear();
        sprite->setPosition({});
        owner.tween(sprite, 1s).x(100).then(note("x"));
        owner.tween(sprite, 1s, Replace::none).y(7).then(note("y"));
        owner.tween(sprite, 2s, replace).x(0.3).then(note("new"));
        runFor(2s);
        EXPECT_EQ(log, completed);
        EXPECT_EQ(sprite->position(), (Point{0.3, y}));
    }
}

TEST_F(TimeTest, VisibilityFollowsTweenedOpacity) {
    owner.tween(sprite, 1s).alpha(0);
    runFrames(59);
    EXPECT_TRUE(sprite->visible);
    runFrames(1);
    EXPECT_FALSE(sprite->visible);

    // A delayed fade-in leaves the sprite hidden until the delay is over. Without a delay, as
    // further down, it is visible as soon as the tween is made, even at opacity 0.
    owner.tween(sprite, 1s).alpha(1).delay(1s);
    runFrames(59);
    EXPECT_FALSE(sprite->visible);
    runFrames(1);
    EXPECT_TRUE(sprite->visible);

    sprite->setOpacity(0);
    owner.tween(sprite, 1s).alpha(1);
    EXPECT_TRUE(sprite->visible);
}

TEST_F(TimeTest, PathsAndChainsPassThroughTheirValues) {
    owner.tween(sprite, 1s).through(Tween::Property::x, {10, -10}).ease(Ease::linear).next(1s).x(5).then(note("end"));
    // The linear path is at 10 after half its second and at -10 at its end. The next tween goes
    // from there to 5 with the default ease, which has done three quarters of the way at half
    // time: -10 + 0.75 * 15 = 1.25.
    for (const double expected : {10.0, -10.0, 1.25, 5.0}) {
        runFor(500ms);
        EXPECT_NEAR(sprite->x, expected, 1e-6);
    }
    EXPECT_EQ(log, "end");
    EXPECT_FALSE(isTweening(sprite));
}

TEST_F(TimeTest, NothingCallsAnOwnerThatIsGone) {
    auto screen = std::make_unique<Owner>();
    // The first update destroys the owner of the very tween that is running. Neither its end nor
    // the timer may follow, nor the call that another owner made on the screen, and x stays near
    // its start.
    screen->tween(sprite, 1s).x(100).onUpdate([&] { screen.reset(); }).then(note("tween"));
    screen->after(500ms, note("timer"));
    owner.delayedCall(*screen, 500ms, note("call on it"));
    runFor(2s);
    EXPECT_EQ(log, "");
    EXPECT_LT(sprite->x, 10);
}

TEST_F(TimeTest, ErrorEndsOnlyItsOwnEvent) {
    runtime.uncaughtError.add(&owner, [&](const std::string& error) { log += error; });
    owner.later([] { throw std::runtime_error("lost "); });
    owner.later(note("next"));
    runFrames(1);
    EXPECT_EQ(log, "lost next");
    EXPECT_EQ(runtime.errorCount(), 1);
}

}  // namespace
}  // namespace kz
