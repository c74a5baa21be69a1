#include <gmock/gmock.h>

#include <cmath>
#include <numbers>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/breakfast/comp/BreakfastCompController.h"
#include "app/activities/breakfast/exp/BreakfastExpView.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Marks.h"

namespace kz {
namespace {

constexpr const char* closable[] = {"fridge", "cupboard", "microwave", "oven"};

const ActivitySummary& summary() {
    return *AccountManager::currentAccountSelected->currentActivitySummary;
}

class BreakfastCompTest : public AppTest {
protected:
    BreakfastCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "breakfast", "comp", level);
        view = &dynamic_cast<BreakfastCompView&>(*runningGame()->aview);
        return *view;
    }
    // Until the furniture first shuts.
    void waitForTheKitchenToShut() {
        ASSERT_TRUE(app->waitUntil([&] { return !piece("fridge").isShown(); }, BreakfastCompView::firstClosing));
    }
    [[nodiscard]] MovieClip& piece(const char* name) const { return view->ui->child(name); }
    // The foods that can be taken now, by name.
    [[nodiscard]] Ref<DisplayObject> food(const std::string& key) const {
        for (const auto& thing : view->things) {
            if (thing->name == key) return thing;
        }
        return nullptr;
    }
    // Opens what the food is shut in, if anything, and takes it there.
    bool deliver(const std::string& key, const char* to = "charZone") {
        const Ref<DisplayObject> thing = food(key);
        if (!thing) return false;
        if (const auto door = view->opener(*thing)) app->touch(door);
        return app->carry(thing, view->ui->child(to).stageBounds().center());
    }
    [[nodiscard]] std::vector<std::string> menu() const {
        const MovieClip& slate = view->ui->child("board");
        std::vector<std::string> keys;
        const auto& words = ActivityContent::themeWords();
        for (const auto& child : slate.children()) {
            if (std::ranges::find(words, child->name) != words.end()) keys.push_back(child->name);
        }
        return keys;
    }

    BreakfastCompView* view = nullptr;
};

// The slate holds ten breakfasts of three, each food in two of them.
TEST_F(BreakfastCompTest, TheSlatesBreakfastsHoldEachFoodTwice) {
    start(1);
    const auto menus = view->menus();
    ASSERT_EQ(menus.size(), 10U);
    std::multiset<std::string> all;
    for (const auto& breakfast : menus) {
        EXPECT_EQ(breakfast.size(), 3U);
        all.insert(breakfast.begin(), breakfast.end());
    }
    for (const auto& key : ActivityContent::themeWords()) EXPECT_EQ(all.count(key), 2U) << key;
}

// The kitchen stands open as play starts, so that the child sees where things are kept, and shuts by itself soon
// after. Then a tap opens one piece and shuts the one open before; the coffee maker never shuts.
TEST_F(BreakfastCompTest, FurnitureOpensOnATapOnePieceAtATime) {
    start(2);
    for (const char* name : closable) EXPECT_TRUE(piece(name).isShown()) << name;
    waitForTheKitchenToShut();
    for (const char* name : closable) EXPECT_FALSE(piece(name).isShown()) << name;
    EXPECT_TRUE(piece("coffee").isShown());
    ASSERT_TRUE(app->touch(view->ui->child("fridgeTap")));
    EXPECT_TRUE(piece("fridge").isShown());
    EXPECT_EQ(view->openPiece(), &piece("fridge"));
    ASSERT_TRUE(app->touch(view->ui->child("ovenTap")));
    EXPECT_TRUE(piece("oven").isShown());
    EXPECT_FALSE(piece("fridge").isShown());
    EXPECT_TRUE(piece("coffee").isShown());
    EXPECT_FALSE(Driver::touchPoint(view->ui->child("ovenTap"))) << "an open piece takes no tap";
}

// Level 1: the slate's foods in any order each tick their own line; a food not on it is wrong but costs nothing.
// After the third, nothing can be taken until the next breakfast comes a second later, in a shut kitchen with an
// empty table, the fridge holding all four of its foods and its door all three.
TEST_F(BreakfastCompTest, AtLevel1TheSlatesFoodsInAnyOrderBringTheNextBreakfast) {
    start(1);
    waitForTheKitchenToShut();
    const std::vector<std::string> wanted = menu();
    ASSERT_EQ(wanted.size(), 3U);
    std::string other;
    for (const auto& thing : view->things) {
        if (std::ranges::find(wanted, thing->name) == wanted.end()) other = thing->name;
    }
    ASSERT_TRUE(deliver(other, "tableZone"));
    EXPECT_EQ(summary().errors(), 0);
    EXPECT_EQ(summary().goodAnswers(), 0);
    const std::string slate = view->ui->child("board").currentLabel();
    for (const int k : {2, 0, 1}) {
        ASSERT_TRUE(deliver(wanted[k], k == 0 ? "tableZone" : "charZone")) << wanted[k];
        EXPECT_TRUE(view->ui->child("board.check_" + std::to_string(k)).visible) << wanted[k];
    }
    EXPECT_EQ(summary().goodAnswers(), 3);
    EXPECT_TRUE(view->things.empty());
    ASSERT_TRUE(app->waitUntil([&] { return !view->things.empty(); }, 1500ms));
    EXPECT_NE(view->ui->child("board").currentLabel(), slate);
    for (const char* name : closable) EXPECT_FALSE(piece(name).isShown()) << name;
    for (int k = 0; k < 3; ++k) EXPECT_EQ(view->ui->get<Sprite>("table.top" + std::to_string(k)).numChildren(), 0);
    const auto held = [&](const char* prefix, int slots) {
        int count = 0;
        for (int k = 0; k < slots; ++k) count += view->ui->get<Sprite>(prefix + std::to_string(k)).numChildren();
        return count;
    };
    EXPECT_EQ(held("fridge.fridge", 6), 4);
    EXPECT_EQ(held("fridge.door", 4), 3);
}

// From level 2 only the food named counts: another food of the breakfast is an error on the one named, and a food
// let go away from Amy and her table goes back with no answer.
TEST_F(BreakfastCompTest, FromLevel2OnlyTheNamedFoodCounts) {
    start(2);
    waitForTheKitchenToShut();
    ASSERT_FALSE(view->target().empty());
    const std::string named = view->target();
    std::string other;
    for (const auto& key : menu()) {
        if (key != named && food(key)) other = key;
    }
    ASSERT_FALSE(other.empty());
    const Ref<DisplayObject> thing = food(other);
    if (const auto door = view->opener(*thing)) app->touch(door);
    const Point home = thing->stageBounds().center();
    ASSERT_TRUE(app->carry(thing, {home.x, 40}));
    EXPECT_EQ(summary().errors(), 0);
    EXPECT_NEAR(thing->stageBounds().center().y, home.y, 1);
    ASSERT_TRUE(deliver(other));
    EXPECT_EQ(summary().errors(), 1);
    EXPECT_EQ(summary().goodAnswers(), 0);
    ASSERT_TRUE(deliver(named, "tableZone"));
    EXPECT_EQ(summary().goodAnswers(), 1);
}

// The cross of a wrong food comes on that food, back in its place in the kitchen, not on the wall beside Amy's head
// where it was let go.
TEST_F(BreakfastCompTest, TheCrossOfAWrongFoodComesOnIt) {
    start(3);
    waitForTheKitchenToShut();
    const std::string named = view->target();
    std::string other;
    for (const auto& key : menu()) {
        if (key != named && food(key)) other = key;
    }
    ASSERT_FALSE(other.empty());
    ASSERT_TRUE(deliver(other));
    app->wait(100ms);
    const DisplayObject* cross = shownCross(*view);
    ASSERT_TRUE(cross);
    const Rect mark = markMiddle(cross->stageBounds());
    const Rect home = food(other)->stageBounds();
    EXPECT_TRUE(mark.intersects(home.grown(mark.width))) << other;
}

class BreakfastExpTest : public AppTest {};

// The art that play waits for: Amy's face is free at rest and at the end of each reaction, which brings the mouth
// back, and her toast takes each spread as she lifts it.
TEST_F(BreakfastExpTest, TheArtSendsWhatPlayWaitsFor) {
    startGame(launch({.machine = {.edition = "english"}}), "breakfast", "exp", 1);
    Owner listening;
    const auto decor = ActivityView::getClip("decor");
    MovieClip& amy = decor->child("char");
    int free = 0;
    int toasts = 0;
    amy.on("complete").add(&listening, [&] { ++free; });
    amy.on("tartine").add(&listening, [&] { ++toasts; });
    stage().addChild(decor);
    app->wait(100ms);
    EXPECT_EQ(free, 1) << "at rest";
    for (const char* label : {"goodAnswertoast", "goodAnswerDrink", "wrongAnswer"}) {
        free = 0;
        amy.gotoAndPlay(label);
        EXPECT_TRUE(app->waitUntil([&] { return free > 0; }, 1500ms)) << label;
    }
    EXPECT_EQ(toasts, 1);
    amy.gotoAndStop("goodAnswertoast");
    for (const std::string key : {"honey", "butter", "jam", "maple_syrup"}) {
        EXPECT_TRUE(BreakfastExpView::isSpread(key));
        EXPECT_TRUE(amy.child("tartine").hasLabel(key)) << key;
    }
    for (const std::string key : {"orange_juice", "eggs", "pancakes"}) EXPECT_FALSE(BreakfastExpView::isSpread(key));
    decor->removeFromParent();
}

// Named, anything but a spread is the very thing served that Amy takes up: it leaves the table for her hand, which
// holds it as her arm turns up and back down, rather than a thing of its own rising beside it.
TEST_F(BreakfastExpTest, ANamedDrinkIsTakenUpInHerHand) {
    startGame(launch({.machine = {.edition = "english"}}), "breakfast", "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    for (int round = 0; round < 15; ++round) {
        ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
        if (!BreakfastExpView::isSpread(view->target())) break;
        playToNextWord(*app, Skill::perfect);
    }
    const std::string served = view->target();
    ASSERT_FALSE(BreakfastExpView::isSpread(served));
    ASSERT_TRUE(app->waitUntil([&] { return view.as<ExpView>()->soundTool->takesTaps(); }, 2s));
    play(*app, Skill::perfect, 100ms);
    ASSERT_TRUE(view->target().empty());
    MovieClip& held = view->ui->child("held");
    EXPECT_EQ(held.currentLabel(), "lift");
    EXPECT_EQ(view->ui->get<Sprite>("plate").numChildren(), 0);
    const Sprite& taken = held.get<Sprite>("taken");
    ASSERT_EQ(taken.numChildren(), 1);
    const auto* item = dynamic_cast<const MovieClip*>(&taken.childAt(0));
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->currentLabel(), served);

    // Her hand is the end of the arm turned about her shoulder; what she holds keeps its place against it.
    const MovieClip& arm = held.child("arm");
    const double unit = arm.x / 44;
    const auto fromHand = [&] {
        const double turn = arm.rotation * std::numbers::pi / 180;
        const Point hand{arm.x - 80 * unit * std::sin(turn), arm.y + 80 * unit * std::cos(turn)};
        return Point{taken.x - hand.x, taken.y - hand.y};
    };
    const Point atFirst = fromHand();
    const double lowest = taken.y;
    double highest = taken.y;
    for (int step = 0; step < 9; ++step) {
        app->wait(100ms);
        const Point now = fromHand();
        EXPECT_NEAR(now.x, atFirst.x, 4 * unit) << step;
        EXPECT_NEAR(now.y, atFirst.y, 4 * unit) << step;
        highest = std::min(highest, taken.y);
    }
    EXPECT_LT(highest, lowest - 60 * unit) << "taken up";
}

// Named, a spread ends up on the toast that Amy lifts, and the next food comes 1.5 s after the answer.
TEST_F(BreakfastExpTest, ANamedSpreadGoesOnTheToast) {
    startGame(launch({.machine = {.edition = "english"}}), "breakfast", "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    for (int round = 0; round < 15; ++round) {
        ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
        if (BreakfastExpView::isSpread(view->target())) break;
        playToNextWord(*app, Skill::perfect);
    }
    const std::string spread = view->target();
    ASSERT_TRUE(BreakfastExpView::isSpread(spread));
    // It slides in along the table first: the speech button listens once it is there.
    ASSERT_TRUE(app->waitUntil([&] { return view.as<ExpView>()->soundTool->takesTaps(); }, 2s));
    play(*app, Skill::perfect, 100ms);
    ASSERT_TRUE(view->target().empty());
    const Seconds answered = now();
    MovieClip& amy = view->ui->child("char");
    EXPECT_EQ(amy.currentLabel(), "goodAnswertoast");
    app->wait(500ms);
    EXPECT_EQ(amy.child("tartine").currentLabel(), spread);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 3s));
    EXPECT_NEAR((now() - answered).count(), 1.5, 0.2);
}

}  // namespace
}  // namespace kz
