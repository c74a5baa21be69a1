#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "app/activities/ActivityController.h"
#include "app/activities/space/comp/SpaceCompController.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/ActivityContent.h"
#include "app/utils/ResolutionTools.h"
#include "drive/Places.h"
#include "players/Players.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

class SpaceGamesTest : public AppTest {
protected:
    // The pilot held at `height` of her reach, with one new thing in the stream that the others are kept far above.
    struct Alone {
        SpaceCompView& view;
        Ref<DisplayObject> passing;
        void othersAway() const {
            for (const auto& thing : view.stream.things) {
                if (thing != passing) thing->y = -ResolutionTools::posY(2000);
            }
        }
    };
    Alone aloneWithOneThing(double height) {
        auto& view = dynamic_cast<SpaceCompView&>(*runningGame()->aview);
        Alone alone{view, nullptr};
        EXPECT_TRUE(app->grab(view.catcher()));
        app->glideTo(stage().pointerPosition() + Point{0, height - view.hitZone().stageBounds().center().y}, 200ms);
        alone.othersAway();
        view.addNewThing(ActivityContent::themeWords().front());
        alone.passing = view.stream.things.back();
        return alone;
    }
};

// The art that play waits for: the ship scans again only once its reaction is over, and the walker's thing is
// emptied out of the holder when the next one comes, so it must have been pulled in by then.
TEST_F(SpaceGamesTest, TheShipIsBackOnItsFirstFrameWhenItsResetComes) {
    startGame(launch(), "space", "comp", 1);
    const auto decor = ActivityView::getClip("decor");
    stage().addChild(decor);
    MovieClip& ship = decor->child("char");
    for (const auto& [label, reset] : {std::pair{"goodAnswer", resetAfterGood}, {"wrongAnswer", resetAfterWrong}}) {
        ship.gotoAndPlay("scan");
        app->wait(100ms);
        ship.gotoAndPlay(label);
        app->wait(reset - 50ms);
        EXPECT_EQ(ship.currentFrame(), 1) << label;
    }
    decor->removeFromParent();
    // The strips scroll by half their width and start over: their halves must be alike, 1700 each.
    for (const char* strip : {"backgroundStars", "backgroundFarStars"}) {
        EXPECT_NEAR(ActivityView::getClip(strip)->width(), ResolutionTools::posX(3400), 1) << strip;
    }
}

TEST_F(SpaceGamesTest, TheWalkerPullsTheThingInBeforeTheNextAndSaysWhenSheRests) {
    startGame(launch(), "space", "exp", 1);
    const auto decor = ActivityView::getClip("decor");
    stage().addChild(decor);
    MovieClip& walker = decor->child("char");
    int attracts = 0;
    int rests = 0;
    Owner counting;
    walker.on("START_ATTRACT").add(&counting, [&] { ++attracts; });
    walker.on("IDLE").add(&counting, [&] { ++rests; });
    // The next thing comes 2.5 s after a good answer and 4.5 s after a skip; the pull takes half a second.
    for (const auto& [label, limit] : {std::pair{"goodAnswer", 2s}, {"wrongAnswer", 4s}}) {
        attracts = rests = 0;
        walker.gotoAndPlay(label);
        EXPECT_TRUE(app->waitUntil([&] { return attracts == 1; }, limit)) << label;
        EXPECT_TRUE(app->waitUntil([&] { return rests == 1; }, limit)) << label;
        EXPECT_EQ(attracts, 1) << label;
    }
    decor->removeFromParent();
}

// Two fireballs in the scan zone at once are one wrong answer each, however long they stay there, and the ship
// scans again after its reset. What else flies is kept out of the ship's way meanwhile, as it would reach the ship
// within that time.
TEST_F(SpaceGamesTest, ThingsInTheScanZoneAreJudgedOnceEach) {
    startGame(launch(), "space", "comp", 1);
    auto& view = dynamic_cast<SpaceCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([&] { return view.catcher().currentLabel() == "scan"; }));
    int wrong = 0;
    Owner counting;
    view.wrongAnswer.add(&counting, [&] { ++wrong; });
    std::vector<Ref<DisplayObject>> placed;
    const auto othersAway = [&] {
        for (const auto& thing : view.stream.things) {
            if (std::ranges::find(placed, thing) == placed.end()) thing->y = -ResolutionTools::posY(2000);
        }
    };
    othersAway();
    ASSERT_TRUE(app->grab(view.catcher()));
    for (double shift : {0.0, 30.0}) {
        view.addNewThing("fireball");
        placed.push_back(view.stream.things.back());
        DisplayObject& fireball = *placed.back();
        const Rect zone = view.hitZone().boundsIn(*fireball.parent());
        fireball.x = zone.center().x - fireball.width() / 2 + shift;
        fireball.y = zone.center().y - fireball.height() / 2;
    }
    app->waitUntil([&] { return othersAway(), false; }, 1s);
    EXPECT_EQ(wrong, 2);
    EXPECT_EQ(view.catcher().currentFrame(), 1);
    ASSERT_TRUE(app->waitUntil([&] { return othersAway(), view.catcher().currentLabel() == "scan"; }, 1s));
    EXPECT_EQ(wrong, 2);
}

// What goes round above the ship stays above it while the pilot rises after something else, even where the way up
// runs under the interface: it never jumps through the scan zone to below it, which would meet it though she never
// steered onto it.
TEST_F(SpaceGamesTest, WhatGoesRoundAboveTheShipStaysAbove) {
    startGame(launch(), "space", "comp", 1);
    auto& view = dynamic_cast<SpaceCompView&>(*runningGame()->aview);
    int met = 0;
    Owner counting;
    view.wrongAnswer.add(&counting, [&] { ++met; });
    view.stream.left.add(&counting, [&](const std::string&, bool caught) { met += caught ? 1 : 0; });
    const auto [top, bottom] = view.reach();
    const Alone alone = aloneWithOneThing(bottom);
    const Ref<DisplayObject>& passing = alone.passing;
    const Rect zone = view.hitZone().boundsIn(*passing->parent());
    passing->x = zone.right() - zone.width / 3;
    passing->y += zone.y - 4 - passing->boundsIn(*passing->parent()).bottom();
    const auto staysAbove = [&] {
        alone.othersAway();
        const Rect now = view.hitZone().stageBounds();
        if (passing->isOnStage() && passing->stageBounds().right() > now.x) {
            EXPECT_LE(passing->stageBounds().bottom(), now.y + 1) << "through the ship at " << now.y;
        }
        return false;
    };
    app->waitUntil(staysAbove, 100ms);
    app->glideTo(stage().pointerPosition() + Point{0, top - bottom}, 600ms);
    app->waitUntil(staysAbove, 1s);
    EXPECT_EQ(met, 0);
}

// What flies level with the ship's tail, below it, stays below while the pilot comes down onto it, though that takes it
// under the floor: it never slips up across the ship, over her dome, to the room above.
TEST_F(SpaceGamesTest, WhatTheShipComesDownOntoStaysBelowIt) {
    startGame(launch({.machine = {.size = {1024, 768}}}), "space", "comp", 1);
    auto& view = dynamic_cast<SpaceCompView&>(*runningGame()->aview);
    const auto [top, bottom] = view.reach();
    const Alone alone = aloneWithOneThing(top);
    const Ref<DisplayObject>& passing = alone.passing;
    const Rect body = view.catcher().child("body").boundsIn(*passing->parent());
    const Rect box = passing->boundsIn(*passing->parent());
    passing->x += body.x + body.width / 3 - box.x;
    passing->y += body.bottom() + 4 - box.y;
    int checked = 0;
    // Overtaken, it may lag a little way into the ship's lower edge as it slips aside, never further up.
    const auto staysBelow = [&] {
        alone.othersAway();
        const Rect ship = view.catcher().child("body").stageBounds();
        const Rect now = passing->stageBounds();
        if (passing->isOnStage() && now.x < ship.right()) {
            ++checked;
            EXPECT_GT(now.center().y, ship.center().y) << "across the ship at " << ship.y << ": " << now.y;
        }
        return false;
    };
    // Faster than it slips aside.
    app->glideTo(stage().pointerPosition() + Point{0, bottom - top}, 150ms);
    app->waitUntil(staysBelow, 300ms);
    EXPECT_GT(checked, 0);
    if (passing->isOnStage()) {
        EXPECT_GE(passing->stageBounds().y, view.catcher().child("body").stageBounds().bottom() - 1) << "not below it";
    }
}

// Each time the walker comes back to rest, the one mouth is put back on her face.
TEST_F(SpaceGamesTest, OneMouthHoweverOftenTheWalkerRests) {
    startGame(launch(), "space", "exp", 2);
    const PlayResult played = play(*app, Skill::perfect, 20s);
    ASSERT_GE(played.good, 3);
    EXPECT_EQ(mouthsOf(*runningGame()->aview).size(), 1U);
}

// Skipped, the thing floats up until it has left the screen, and only then goes. Meanwhile the next one is seen to be
// on its way: a bubble comes from far away, whole on the screen and growing, while Maya stands and waits, and the next
// thing opens out of it where it has come to rest; only then can it be named. On the narrowest screen, where the
// bubble's way is shortest.
TEST_F(SpaceGamesTest, ASkippedThingFloatsOffTheScreenAndTheNextComesFromFarAway) {
    launch({.machine = {.size = {1024, 768}}});
    startGame(*app, "space", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const Sprite& holder = view->ui->get<Sprite>("itemHolder");
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    ASSERT_EQ(holder.numChildren(), 1);
    const Ref<DisplayObject> thing = holder.children().front();
    Rect last = thing->stageBounds();
    for (int step = 0; thing->parent() && step < 60; ++step) {
        last = thing->stageBounds();
        app->wait(50ms);
    }
    EXPECT_FALSE(thing->parent());
    EXPECT_LE(last.bottom(), 0) << "it went while still on the screen";
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    double size = 0;
    Rect coming;
    const Seconds until = now() + 6s;
    while (view->target().empty()) {
        ASSERT_EQ(holder.numChildren(), 1) << "nothing on its way";
        coming = holder.children().front()->stageBounds();
        EXPECT_TRUE(screen.contains(coming.topLeft()) && screen.contains({coming.right(), coming.bottom()}))
            << "cut by the edge: " << coming.x << "," << coming.y << " " << coming.width << "x" << coming.height;
        EXPECT_GE(coming.width, size - 0.5) << "it shrinks as it comes";
        size = coming.width;
        EXPECT_NE(view->ui->child("char").currentLabel(), "walk") << "she walks on with nowhere to go";
        ASSERT_LT(now(), until);
        app->wait(100ms);
    }
    // Greyed out, the speech button is back only once the thing has opened out.
    EXPECT_FALSE(view->soundTool->filters.empty()) << "the speech button is back before the thing has come";
    EXPECT_TRUE(app->waitUntil([&] { return view->soundTool->filters.empty() && view->soundTool->takesTaps(); }, 1s));
    const Rect come = view->presented().stageBounds();
    EXPECT_LT((come.center() - coming.center()).length(), come.width / 4) << "it opens away from the bubble";
}

// Only what the pilot steers to counts: one who steers well is never blamed, and one who steers only to the wrong
// things earns nothing. What she steers clear of never comes through the ship to meet it, and what she is asked for is
// far enough off to be steered to, or away from. On each shape of screen, where the lanes lie differently about the
// ends of the rail.
class SpaceScanningTest : public AppTest, public testing::WithParamInterface<Size> {};

TEST_P(SpaceScanningTest, CountsOnlyWhatThePilotSteersTo) {
    launch({.machine = {.size = GetParam()}});
    startGame(*app, "space", "comp", 3);
    const PlayResult perfect = play(*app, Skill::perfect);
    EXPECT_EQ(perfect.stars, 3) << perfect.good << " good answers";
    EXPECT_EQ(perfect.wrong, 0);
    startGame(*app, "space", "comp", 2);
    const PlayResult wrong = play(*app, Skill::wrong);
    EXPECT_TRUE(wrong.finished);
    EXPECT_EQ(wrong.good, 0);
    EXPECT_GT(wrong.wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Shapes, SpaceScanningTest, testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const testing::TestParamInfo<Size>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace kz
