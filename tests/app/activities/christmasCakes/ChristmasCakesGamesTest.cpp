#include <gmock/gmock.h>

#include <cmath>
#include <set>

#include "app/activities/christmasCakes/comp/ChristmasCakesCompController.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "runtime/display/BitmapData.h"
#include "support/AppTest.h"

namespace kz {
namespace {

using testing::Contains;
using testing::Not;

// A clip plays a label to the end and sends the event.
bool playsTo(Driver& app, MovieClip& clip, const char* label, const char* event) {
    bool sent = false;
    Owner listening;
    clip.on(event).add(&listening, [&] { sent = true; });
    clip.gotoAndPlay(label);
    return app.waitUntil([&] { return sent; }, 3s);
}

class ChristmasCakesCompTest : public AppTest {
protected:
    // The last frame of a goblin's rise.
    static constexpr int risen = 18;

    ChristmasCakesCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "christmasCakes", "comp", level);
        view = runningGame()->aview.as<ChristmasCakesCompView>();
        return *view;
    }

    [[nodiscard]] MovieClip& goblin(int n) const { return view->ui->child("goblin" + std::to_string(n)); }
    [[nodiscard]] static std::string holding(const DisplayObject& goblin) {
        return dynamic_cast<const MovieClip&>(goblin).child("rise.goblin.item").currentLabel();
    }

    // A goblin risen, whose ingredient Connie takes or not. At level 1, one that has only just risen, and stays long
    // enough to be taken.
    [[nodiscard]] Ref<DisplayObject> goblinWith(bool taken) const {
        for (const auto& thing : view->things) {
            if (view->level == 1 && dynamic_cast<const MovieClip&>(*thing).currentFrame() != risen) continue;
            if (view->fits(*thing, *view->zones.front()) == taken && Driver::touchPoint(thing)) return thing;
        }
        return nullptr;
    }

    void dropOn(const Ref<DisplayObject>& thing, Point at) {
        ASSERT_TRUE(app->grab(thing));
        app->glideTo(at, 400ms);
        app->release();
        app->wait(0s);
    }
    void dropOnConnie(const Ref<DisplayObject>& thing) { dropOn(thing, view->zones.front()->stageBounds().center()); }

    [[nodiscard]] static const ActivitySummary& summary() {
        return *AccountManager::currentAccountSelected->currentActivitySummary;
    }

    Ref<ChristmasCakesCompView> view;
};

// What play waits for in the art: a goblin that hides says so at the end, or it would never vanish; and each holds
// every ingredient and the holly.
TEST_F(ChristmasCakesCompTest, TheArtSendsTheEventsThatPlayWaitsFor) {
    start(2);
    std::vector<std::string> held = ActivityContent::themeWords();
    held.emplace_back(ChristmasCakesCompModel::holly);
    for (int n = 1; n <= 5; ++n) {
        MovieClip& clip = goblin(n);
        EXPECT_TRUE(clip.hasLabel("show")) << n;
        for (const std::string& item : held) EXPECT_TRUE(clip.child("rise.goblin.item").hasLabel(item)) << item;
        EXPECT_TRUE(playsTo(*app, clip, "hide", "complete")) << n;
        app->wait(0s);
        EXPECT_FALSE(clip.visible) << n;
    }
    for (const std::string& item : held) EXPECT_TRUE(ActivityView::getClip("item")->hasLabel(item)) << item;
}

// The goblins keep their own time: the first come during the countdown, and the others while the game is paused.
TEST_F(ChristmasCakesCompTest, AtLevelOneGoblinsComeAndGoThroughTheCountdownAndPauses) {
    start(1);
    EXPECT_TRUE(goblin(1).visible) << "due half a second into the countdown";
    runningGame()->pause();
    std::set<int> seen;
    for (int tick = 0; tick < 200; ++tick) {
        app->wait(100ms);
        for (int n = 1; n <= 5; ++n) {
            if (goblin(n).visible) seen.insert(n);
        }
    }
    EXPECT_EQ(seen.size(), 5U) << "all five, the last due 16 s after the start";
    runningGame()->resume();
}

TEST_F(ChristmasCakesCompTest, AtLevelOneAnyIngredientIsStirredInAndNamedAndHollyIsRefusedWithoutAMistake) {
    start(1);
    // The scene takes touches once the countdown has gone.
    app->wait(500ms);
    ASSERT_TRUE(app->waitUntil([&] { return goblinWith(true) != nullptr; }, 10s));
    const Ref<DisplayObject> given = goblinWith(true);
    const std::string ingredient = holding(*given);
    app->takeSounds();
    dropOnConnie(given);
    EXPECT_EQ(summary().goodAnswers(), 1);
    // The word comes once the glad face has given the mouth back.
    app->wait(1500ms);
    EXPECT_THAT(app->takeSounds(), Contains("activity-" + ingredient));
    EXPECT_THAT(view->things, Not(Contains(given))) << "it hides, and takes no more presses";
    EXPECT_TRUE(app->waitUntil([&] { return !given->visible; }, 1s));

    ASSERT_TRUE(app->waitUntil([&] { return goblinWith(false) != nullptr; }, 60s));
    const Ref<DisplayObject> holly = goblinWith(false);
    EXPECT_EQ(holding(*holly), ChristmasCakesCompModel::holly);
    dropOnConnie(holly);
    EXPECT_EQ(view->ui->child("char").currentLabel(), "wrongAnswer");
    EXPECT_EQ(summary().errors(), 0);
    EXPECT_TRUE(dynamic_cast<MovieClip&>(*holly).child("rise.goblin.item").visible) << "back in its hand";
}

TEST_F(ChristmasCakesCompTest, FromLevelTwoOnlyTheIngredientAskedForCountsAndItsGoblinComesBackWithAnother) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    const std::string target = view->target();
    const Ref<DisplayObject> wrong = goblinWith(false);
    const std::string kept = holding(*wrong);
    dropOnConnie(wrong);
    EXPECT_EQ(summary().errors(), 1);
    EXPECT_EQ(holding(*wrong), kept);
    EXPECT_THAT(view->things, Contains(wrong));
    EXPECT_EQ(view->target(), target);

    // Let go beside Connie, an ingredient goes back to its goblin, and counts for nothing.
    const Ref<DisplayObject> right = goblinWith(true);
    dropOn(right, {10, 10});
    EXPECT_EQ(summary().goodAnswers(), 0);
    EXPECT_EQ(summary().errors(), 1);

    dropOnConnie(right);
    EXPECT_EQ(summary().goodAnswers(), 1);
    EXPECT_EQ(dynamic_cast<MovieClip&>(*right).currentLabel(), "hide");
    app->wait(600ms);
    EXPECT_EQ(dynamic_cast<MovieClip&>(*right).currentLabel(), "show") << "half a second after the drop";
    EXPECT_TRUE(right->visible);
    EXPECT_THAT(view->things, Contains(right));
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty() && view->target() != target; }, 1500ms));
}

// What a goblin holds is in its hand: every ingredient, and the holly, drawn so that the raised hand meets it, not
// held out in the air beside it.
TEST_F(ChristmasCakesCompTest, EveryIngredientIsInTheGoblinsHand) {
    start(3);
    const auto painted = [](DisplayObject& part) {
        const Rect box = part.stageBounds();
        BitmapData pixels(static_cast<int>(std::ceil(box.width)) + 2, static_cast<int>(std::ceil(box.height)) + 2);
        pixels.draw(Ref<DisplayObject>(&part), part.stageMatrix().then(Matrix::translation(box.topLeft() * -1)));
        const Rect drawn = pixels.opaqueBounds(0x40);
        return Rect{drawn.x + box.x, drawn.y + box.y, drawn.width, drawn.height};
    };
    for (int n = 1; n <= 5; ++n) {
        MovieClip& body = goblin(n).child("rise.goblin.body");
        std::vector<DisplayObject*> arms;
        for (const auto& part : body.children()) {
            if (part->name == "arm") arms.push_back(part.get());
        }
        ASSERT_EQ(arms.size(), 2U);
        const Rect hand = painted(*arms.back());
        MovieClip& item = goblin(n).child("rise.goblin.item");
        std::vector<std::string> held = ActivityContent::themeWords();
        held.emplace_back("holly");
        for (const std::string& key : held) {
            item.gotoAndStop(key);
            EXPECT_TRUE(painted(item).intersects(hand.grown(2))) << "goblin " << n << ", " << key;
        }
    }
}

// Named, the ingredient goes into the cake with the goblin empty-handed and the oven glowing; left unnamed, the cake
// burns before the goblin's eyes, and it takes the ingredient away.
class ChristmasCakesExpTest : public AppTest {};

TEST_F(ChristmasCakesExpTest, TheGoblinLeavesEmptyHandedOnlyWhenItsIngredientIsNamed) {
    startGame(launch({.machine = {.edition = "english"}}), "christmasCakes", "exp", 1);
    const MovieClip& decor = *runningGame()->aview->ui;
    const MovieClip& goblin = decor.child("goblin");
    const MovieClip& item = goblin.child("rise.goblin.item");
    while (goblin.currentLabel() != "hide") play(*app, Skill::perfect, 100ms);
    EXPECT_FALSE(item.visible);
    app->wait(300ms);
    EXPECT_EQ(decor.child("cooking").alpha, 1);
    EXPECT_EQ(decor.child("burning").alpha, 0);
    ASSERT_TRUE(app->waitUntil([&] { return goblin.currentLabel() == "show"; }, 2s));

    // Left unnamed, the cake burns while the goblin looks on, the ingredient still in hand, and only then sinks with
    // it.
    ASSERT_TRUE(app->waitUntil([&] { return runningGame()->aview->target().empty(); }, 25s)) << "skipped";
    app->wait(400ms);
    EXPECT_EQ(decor.child("burning").alpha, 1);
    EXPECT_EQ(decor.child("cooking").alpha, 0);
    EXPECT_EQ(goblin.currentLabel(), "show");
    ASSERT_TRUE(app->waitUntil([&] { return goblin.currentLabel() == "hide"; }, 2s));
    EXPECT_TRUE(item.visible);
}

}  // namespace
}  // namespace kz
