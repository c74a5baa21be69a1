#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/model/ActivityContent.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

class BathroomExpTest : public AppTest {};

// The art that play waits for: the smoke says when it has cleared, which brings the monster, and Martin says when his
// face is free, at rest and after each reaction, which brings the mouth. Every thing can come alive and jump.
TEST_F(BathroomExpTest, TheArtSendsWhatPlayWaitsFor) {
    startGame(launch({.machine = {.edition = "english"}}), "bathroom", "exp", 1);
    Owner listening;
    const Ref<MovieClip> smoke = ActivityView::getClip("smoke");
    stage().addChild(smoke);
    bool cleared = false;
    smoke->on("complete").add(&listening, [&] { cleared = true; });
    smoke->gotoAndPlay(2);
    EXPECT_TRUE(app->waitUntil([&] { return cleared; }, 1s));

    const auto decor = ActivityView::getClip("decor");
    MovieClip& martin = decor->child("char");
    int free = 0;
    martin.on("complete").add(&listening, [&] { ++free; });
    stage().addChild(decor);
    app->wait(100ms);
    EXPECT_EQ(free, 1) << "at rest";
    for (const char* label : {"goodAnswer", "wrongAnswer"}) {
        free = 0;
        martin.gotoAndPlay(label);
        EXPECT_TRUE(app->waitUntil([&] { return free > 0; }, 1500ms)) << label;
    }
    for (const auto& key : ActivityContent::themeWords()) {
        const MovieClip& thing = decor->child("bathroomAssets." + key);
        EXPECT_TRUE(thing.hasLabel("monster") && thing.hasLabel("jump")) << key;
    }
    smoke->removeFromParent();
    decor->removeFromParent();
}

// In play: the mouth is there before any answer, the thing asked for comes alive once the smoke has cleared, and
// jumps at the answer.
TEST_F(BathroomExpTest, TheNamedThingComesAliveAndJumps) {
    startGame(launch({.machine = {.edition = "english"}}), "bathroom", "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    EXPECT_EQ(mouthsOf(*view).size(), 1U);
    const std::string key = view->target();
    MovieClip& thing = view->ui->child("bathroomAssets." + key);
    EXPECT_TRUE(app->waitUntil([&] { return thing.currentLabel() == "monster"; }, 1s));
    play(*app, Skill::perfect, 300ms);
    EXPECT_EQ(thing.currentLabel(), "jump");
    EXPECT_EQ(view->ui->child("char").currentLabel(), "goodAnswer");
}

// Come alive, a thing stands out by itself: every other thing stays as it was. Skipped, it turns back into a plain
// thing, without its face, in a puff of smoke over its spot that is no wider than the thing at rest, so that it covers
// none of its neighbours.
TEST_F(BathroomExpTest, ASkippedThingTurnsPlainInAPuffAndNothingElseFades) {
    startGame(launch({.machine = {.edition = "english"}}), "bathroom", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    const std::string key = view->target();
    const Sprite& things = view->ui->get<Sprite>("bathroomAssets");
    MovieClip& thing = view->ui->child("bathroomAssets." + key);
    ASSERT_TRUE(app->waitUntil([&] { return thing.currentLabel() == "monster"; }, 1s));
    app->wait(400ms);
    for (const auto& other : things.children()) EXPECT_EQ(other->alpha, 1) << other->name;

    ASSERT_TRUE(app->waitUntil([&] { return thing.currentLabel() == "jump"; }, 25s));
    app->wait(100ms);
    EXPECT_FALSE(thing.get<DisplayObject>("grown.bouncing.face").visible);
    const Rect spot = thing.boundsIn(*view->ui);
    const DisplayObject* leaving = nullptr;
    int puffs = 0;
    for (const auto& child : view->ui->children()) {
        const auto* puff = dynamic_cast<const MovieClip*>(child.get());
        if (puff && puff->isPlaying() && puff->currentLabel() == "puff" && spot.contains(puff->position())) {
            ++puffs;
            leaving = puff;
        }
    }
    ASSERT_EQ(puffs, 1) << key;
    // At its widest, a moment later.
    app->wait(150ms);
    MovieClip& plain = view->ui->child("bathroomAssets." + key);
    plain.gotoAndStop("rest");
    EXPECT_LE(leaving->stageBounds().width, plain.stageBounds().width * 1.1) << key;
}

// Every thing, come alive, is large enough to be found at once among the others: its picture, which leaves a margin
// round what it draws, is some 140 pixels across on a 1334x750 screen, and at rest it is smaller again.
TEST_F(BathroomExpTest, EachThingComeAliveIsLargeOnThePhone) {
    startGame(launch({.machine = {.edition = "english", .size = Size{1334, 750}}}), "bathroom", "exp", 1);
    const Ref<ActivityView> view = runningGame()->aview;
    for (const auto& key : ActivityContent::themeWords()) {
        MovieClip& thing = view->ui->child("bathroomAssets." + key);
        thing.gotoAndStop("rest");
        const Rect rest = thing.stageBounds();
        thing.gotoAndStop("monster");
        const Rect alive = thing.child("grown").stageBounds();
        EXPECT_GE(std::min(alive.width, alive.height), 140) << key;
        EXPECT_GT(alive.width, rest.width * 1.05) << key << " does not grow";
        thing.gotoAndStop("rest");
    }
}

}  // namespace
}  // namespace kz
