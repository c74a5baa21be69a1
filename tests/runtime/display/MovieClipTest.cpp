/*
 * Checks clips built from small hand-made library data: how a timeline places its children, how
 * frame events travel, and how motions restart and freeze. The fixture's pet holds a one-frame
 * "anim" that is an empty clip at "idle" and a five-frame hop at "jump", beside a collider that
 * lasts through both. Tests move the pet between labels, run frames and then look at positions or
 * at the log of events heard.
 */
#include "runtime/display/MovieClip.h"

#include <gmock/gmock.h>

#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "support/Frames.h"

namespace kz {
namespace {

using enum FrameAction::Kind;
using testing::HasSubstr;
using testing::ThrowsMessage;

// Places a clip from frame first to frame last, both included. Unless keys are given, a single
// default keyframe leaves it unmoved.
Placement part(std::string name, std::string clip, int first, int last, std::vector<Keyframe> keys = {{}}) {
    return {std::move(name), ClipContent{std::move(clip)}, first, last, std::move(keys)};
}

// A pet with a lasting collider and one animation per label.
Ref<MovieClip> makePet() {
    LibraryData data;
    data.clips["empty"] = {.name = "empty"};
    // The body rises evenly from 0 at frame 1 to -40 at frame 5, which is 10 a frame. Frame 5
    // sends two events, so tests can see what happens when a listener to the first one changes the
    // clip.
    data.clips["hop"] = {
        .name = "hop",
        .frameCount = 5,
        .children = {part("body", "empty", 1, 5, {{1, {}}, {5, {.y = -40}}})},
        .actions = {{1, event, "started"}, {5, event, "landed"}, {5, event, "complete"}},
    };
    data.clips["pet"] = {
        .name = "pet",
        .frameCount = 2,
        .labels = {{"idle", 1}, {"jump", 2}},
        .children = {part("anim", "empty", 1, 1), part("anim", "hop", 2, 2), part("collider", "empty", 1, 2)},
        .actions = {{1, stop}},
    };
    return std::make_shared<Library>(std::move(data))->createClip("pet");
}

// Members are destroyed in reverse order, so the pet, the owner's listeners and the rest go before
// the runtime they were made under. Keep the runtime above them.
struct MovieClipTest : testing::Test {
    void SetUp() override { stage().addChild(pet); }
    void listen(Signal<Event&>& signal) {
        signal.add(&owner, [this](const Event& heard) { log += heard.type + " "; });
    }

    std::string log;
    Runtime runtime{{}};
    Owner owner;
    Ref<MovieClip> pet = makePet();
};

TEST_F(MovieClipTest, GotoKeepsLastingChildrenAndWhatCodeDid) {
    const auto hat = pet->add<Sprite>();
    pet->child("collider").x = 9;
    pet->gotoAndStop("jump");
    const Ref<MovieClip> anim = pet->child("anim");
    anim->child("body").x = 3;
    runFrames(2);
    pet->gotoAndStop("jump");

    EXPECT_EQ(pet->child("collider").x, 9);
    // Two frames on from frame 1 the hop is at frame 3, where y is -20. The timeline moves y but
    // leaves the x of 3 that code has set, and going to "jump" again while there does not restart
    // the hop.
    EXPECT_EQ(pet->child("anim.body").position(), (Point{3, -20}));
    EXPECT_EQ(pet->indexOf(anim), 0);
    // A child added by code stays above those of the timeline: the new anim takes index 0 and the
    // collider index 1, so the hat is at 2.
    EXPECT_EQ(pet->indexOf(hat), 2);
    EXPECT_THAT(hat->name, testing::StartsWith("instance"));

    // Frame 0 counts as the first frame. Leaving "jump" drops the hop, so the return makes a new
    // one at its frame 1.
    pet->gotoAndStop(0);
    EXPECT_EQ(pet->currentLabel(), "idle");
    pet->gotoAndStop("jump");
    EXPECT_EQ(pet->child("anim").currentFrame(), 1);
}

TEST_F(MovieClipTest, FrameEventsComeOncePerPassAndDoNotBubble) {
    pet->gotoAndStop("jump");
    listen(pet->child("anim").on("started"));
    listen(pet->onCapture("complete"));
    listen(pet->on("landed"));
    // Nine frames take the hop from frame 1 to 5 twice. The pet hears "complete" because it
    // listens in the capture phase. Its plain listener for "landed" hears nothing, as frame events
    // do not bubble.
    runFrames(9);
    EXPECT_EQ(log, "started complete started complete ");
}

TEST_F(MovieClipTest, FrameEventsSurviveTheirClipBeingReplaced) {
    pet->gotoAndStop("jump");
    // "landed" and "complete" share frame 5. The listener to the first sends the pet back to
    // "idle", which drops the hop, yet "complete" must still come, and only once in 20 frames.
    pet->onCapture("landed").add(&owner, [&] { pet->gotoAndStop("idle"); });
    listen(pet->onCapture("complete"));
    runFrames(20);
    EXPECT_EQ(log, "complete ");
}

TEST_F(MovieClipTest, MissingThingsAreErrorsThatNameThem) {
    // The message has to hold the whole dotted path, not only the part that was not found.
    EXPECT_THAT([&] { (void)pet->child("anim.tail"); }, ThrowsMessage<std::exception>(HasSubstr("anim.tail")));
    EXPECT_THAT([&] { pet->gotoAndPlay("fly"); }, ThrowsMessage<std::exception>(HasSubstr("fly")));
}

TEST_F(MovieClipTest, StageEventsAreSentOnlyOnTheStage) {
    const auto offStage = make<Sprite>();
    listen(pet->child("collider").on(Event::addedToStage));
    listen(pet->child("collider").on(Event::removedFromStage));
    stage().addChild(pet);
    stage().add<Sprite>()->addChild(pet);
    offStage->addChild(pet);
    make<Sprite>()->addChild(pet);
    // The two moves that stay on the stage make one pair of events between them. The third takes
    // the pet off the stage, and the fourth, from one parent off the stage to another, sends
    // nothing.
    EXPECT_EQ(log, "removedFromStage addedToStage removedFromStage ");
}

TEST_F(MovieClipTest, ViewWhoseConstructorThrowsLeavesNothingBehind) {
    struct Broken : Sprite {
        Broken() {
            // By the time the constructor throws, the stage knows the object and a tween is
            // running on it. Both ties have to be undone, or the two seconds that follow would
            // work on a destroyed sprite. The one child left is the fixture's pet.
            stage().addChild(this);
            tween(this, 1s).x(5);
            (void)child("missing");
        }
    };
    EXPECT_ANY_THROW(make<Broken>());
    runFor(2s);
    EXPECT_EQ(stage().numChildren(), 1);
}

TEST(MovieClipMotionTest, RestartedMotionPlaysFromItsFirstFrameAgain) {
    Runtime runtime{{}};
    LibraryData data;
    data.clips["empty"] = {.name = "empty"};
    // Eyes that shut for a few frames near the end of each round.
    Placement eyes = part("eyes", "empty", 1, 1);
    // The face has a single frame, so the motion's own 12 frames move the eyes and not the
    // timeline. They are shut at frame 8 and open again from frame 10.
    eyes.motion = {.keys = {{6}, {8, {.scaleY = 0.1}}, {10}}, .frameCount = 12};
    data.clips["face"] = {.name = "face", .children = {eyes}};
    const Ref<MovieClip> face = std::make_shared<Library>(std::move(data))->createClip("face");
    stage().addChild(face);
    const auto shut = [&] { return face->child("eyes").matrix().d; };
    // Seven frames on from frame 1 is frame 8, where the eyes are shut. After the restart, four
    // frames reach frame 5, before the first key, and three more reach frame 8 again.
    runFrames(7);
    ASSERT_LT(shut(), 0.2);
    face->restartMotions();
    EXPECT_DOUBLE_EQ(shut(), 1);
    // Open for as long as a round's start again, then shut as before.
    runFrames(4);
    EXPECT_DOUBLE_EQ(shut(), 1);
    runFrames(3);
    EXPECT_LT(shut(), 0.2);
}

TEST(MovieClipMotionTest, AFrozenClipKeepsItsPoseWhileOthersPlayOn) {
    Runtime runtime{{}};
    LibraryData data;
    data.clips["empty"] = {.name = "empty"};
    // A figure whose arm sways by a motion, inside a clip of its own that hops by its timeline.
    Placement arm = part("arm", "empty", 1, 1);
    arm.motion = {.keys = {{1}, {10, {.rotation = 40}}}, .frameCount = 10, .loops = true};
    data.clips["hop"] = {
        .name = "hop", .frameCount = 5, .children = {part("body", "empty", 1, 5, {{1, {}}, {5, {.y = -40}}})}};
    data.clips["figure"] = {.name = "figure", .children = {arm, part("legs", "hop", 1, 1)}};
    const auto library = std::make_shared<Library>(std::move(data));
    // Both figures come from the same library data, so the second one shows that freezing concerns
    // one clip and not what they share.
    const Ref<MovieClip> frozen = library->createClip("figure");
    const Ref<MovieClip> playing = library->createClip("figure");
    stage().addChild(frozen);
    stage().addChild(playing);
    runFrames(3);
    const auto pose = [](MovieClip& figure) {
        return std::pair{figure.child("arm").matrix(), figure.child("legs").child("body").matrix()};
    };
    const auto before = pose(*frozen);
    frozen->freeze();
    // The legs of the playing figure go from frame 4 round to frame 2, and its arm from 4 to 7.
    // Five frames would bring the five-frame hop back to the same pose.
    runFrames(3);
    EXPECT_EQ(pose(*frozen), before);
    EXPECT_NE(pose(*playing), before);
}

}  // namespace
}  // namespace kz
