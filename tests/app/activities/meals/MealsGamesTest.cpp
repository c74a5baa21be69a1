#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "app/activities/KivoBubble.h"
#include "app/activities/meals/comp/MealsCompController.h"
#include "app/activities/meals/comp/MealsCompDish.h"
#include "app/activities/meals/exp/MealsExpView.h"
#include "app/model/account/AccountManager.h"
#include "app/model/dataschemes/AccountData.h"
#include "app/utils/ResolutionTools.h"
#include "players/Players.h"
#include "runtime/display/Stage.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"
#include "support/Screens.h"

namespace kz {
namespace {

using testing::Contains;
using testing::IsEmpty;

class MealsCompModelTest : public RuntimeTest {
protected:
    void start(int level) {
        AccountManager::currentThemeSelected = "meals";
        AccountManager::currentActivityLevel = level;
        model = make<MealsCompModel>();
        model->newThingToAdd.add(this, [this](const std::string& key) { sent.push_back(key); });
        model->newItem.add(this, [this](const std::string& key) { targets.push_back(key); });
        model->init();
    }

    Ref<MealsCompModel> model;
    std::vector<std::string> sent, targets;
};

// A dish comes at once and then every 2 s. The target waits for two dishes, trying again every 2 s; a target that
// falls off the last belt is the very next dish, and stays the target.
TEST_F(MealsCompModelTest, TheTargetWaitsForTwoDishesAndALostOneComesBackNext) {
    start(2);
    runFor(50ms);
    EXPECT_EQ(sent.size(), 1U);
    model->setNewItem();
    runFor(1s);
    EXPECT_THAT(targets, IsEmpty());
    runFor(1s);
    ASSERT_EQ(sent.size(), 2U);
    ASSERT_EQ(targets.size(), 1U);
    EXPECT_THAT(sent, Contains(targets.front()));

    const std::string target = targets.front();
    model->removeThing(target, false);
    runFor(2s);
    EXPECT_EQ(sent.back(), target);
    EXPECT_EQ(model->currentItem(), target);
    EXPECT_EQ(targets.size(), 1U);
}

class MealsGamesTest : public AppTest {
protected:
    MealsCompView& startComp(int level, Os os = Os::android) {
        startGame(launch({.machine = {.edition = "spanish", .os = os}}), "meals", "comp", level);
        auto& view = dynamic_cast<MealsCompView&>(*runningGame()->aview);
        view.dishes.left.add(&counting,
                             [this](const std::string& key, bool validated) { reports.emplace_back(key, validated); });
        return view;
    }

    static MealsCompDish* dishWhere(MealsCompView& view, const std::function<bool(const MealsCompDish&)>& wanted) {
        for (const auto& thing : view.dishes.things) {
            if (auto* dish = dynamic_cast<MealsCompDish*>(thing.get()); dish && wanted(*dish)) return dish;
        }
        return nullptr;
    }

    [[nodiscard]] static int goodAnswers() {
        return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
    }

    Owner counting;
    std::vector<std::pair<std::string, bool>> reports;
};

// While the app is away a dish stops where it is, and on its return goes on from there. One that was falling off the
// last belt falls on and leaves, reported once as not given.
TEST_F(MealsGamesTest, DishesStopWhileTheAppIsAwayAndAFallingOneLeavesOnceOnItsReturn) {
    MealsCompView& view = startComp(2, Os::ios);
    MealsCompDish* riding = nullptr;
    ASSERT_TRUE(app->waitUntil(
        [&] { return (riding = dishWhere(view, [](const auto& dish) { return dish.mill() == 1; })); }, 20s));
    const Ref<DisplayObject> kept = *riding;
    app->setActive(false);
    const Point stopped = kept->position();
    app->wait(3s);
    EXPECT_EQ(kept->position(), stopped);
    app->setActive(true);
    app->wait(500ms);
    EXPECT_NE(kept->position(), stopped);

    MealsCompDish* falling = nullptr;
    ASSERT_TRUE(app->waitUntil(
        [&] { return (falling = dishWhere(view, [](const auto& dish) { return dish.mill() == 3; })); }, 40s));
    const Ref<DisplayObject> fallen = *falling;
    const std::string key = fallen->name;
    app->setActive(false);
    app->wait(2s);
    reports.clear();
    app->setActive(true);
    app->wait(1s);
    EXPECT_EQ(std::ranges::count(reports, std::pair(key, false)), 1);
    EXPECT_FALSE(fallen->isOnStage());
    EXPECT_FALSE(view.dishes.has(fallen));
}

// A dish can ride off the last belt while the child still holds its copy: it is reported gone then, and the good drop
// of the copy still counts, without a second report. At the end of play every dish goes at once.
TEST_F(MealsGamesTest, AHeldDishThatFallsOffIsReportedOnceAndItsDropStillCounts) {
    MealsCompView& view = startComp(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string target = view.target();
    const Ref<DisplayObject> dish = *dishWhere(view, [&](const auto& found) { return found.name == target; });
    // At once: the first dishes have ridden since the countdown began, and a finger on its way may meet the next one.
    std::optional<Point> at;
    ASSERT_TRUE(app->waitUntil([&] { return (at = Driver::touchPoint(dish)).has_value(); }));
    app->glideTo(*at, 0s);
    app->press();
    ASSERT_TRUE(app->waitUntil([&] { return !reports.empty() && reports.back().first == target; }, 40s));
    EXPECT_FALSE(reports.back().second);
    const int before = goodAnswers();
    app->glideTo(view.ui->child("character").stageBounds().center(), 300ms);
    app->release();
    app->wait(100ms);
    EXPECT_EQ(goodAnswers(), before + 1);
    EXPECT_EQ(std::ranges::count(reports, std::pair(target, true)), 0);

    EXPECT_TRUE(play(*app, Skill::idle).finished);
    EXPECT_THAT(view.dishes.things, IsEmpty());
    EXPECT_EQ(view.ui->get<Sprite>("millSprite").numChildren(), 0);
}

// A good answer and a skip grey the speech button until the next dish is wanted. The belt runs on until the dish named
// stands before the clients, or, with what nobody ordered, on past them, short of the speech button, never under it;
// either dish has gone before the next wish, so that none of a turn stands on the belt as the next is asked for; and
// the belt falls back by one repeat of its picture once past it.
TEST_F(MealsGamesTest, TheSpeechButtonRestsUntilTheNextDishAndTheBeltRunsOn) {
    startGame(launch({.machine = {.edition = "english"}}), "meals", "exp", 2);
    auto& view = dynamic_cast<MealsExpView&>(*runningGame()->aview);
    MovieClip& belt = view.ui->child("treadmill");
    const Sprite& row = view.ui->get<Sprite>("treadmillSprite");
    const Rect clients = view.ui->child("clients").stageBounds();
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    app->wait(1s);
    EXPECT_TRUE(view.soundTool->takesTaps());

    double travelled = 0;
    // Seven dishes go past one repeat, within the 90 s.
    for (const Skill skill :
         {Skill::perfect, Skill::idle, Skill::perfect, Skill::perfect, Skill::perfect, Skill::idle, Skill::perfect}) {
        const std::string before = view.target();
        const double rowBefore = row.x;
        while (view.isPlaying() && view.target() == before) play(*app, skill, 100ms);
        app->wait(skill == Skill::idle ? 1300ms : 900ms);
        EXPECT_FALSE(view.soundTool->takesTaps()) << view.target();
        const double step = row.x - rowBefore;
        const DisplayObject& sent = row.childAt(row.numChildren() - 1);
        EXPECT_LT(sent.stageBounds().right(), view.soundTool->stageBounds().x) << "it rode under the button";
        if (skill == Skill::perfect) {
            const double middle = sent.stageBounds().center().x;
            EXPECT_GT(middle, clients.x) << "the dish stopped short of the clients";
            EXPECT_LT(middle, clients.right()) << "the dish rode past the clients";
        }
        ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
        EXPECT_EQ(sent.alpha, 0) << "the dish of the last turn is still on the belt";
        travelled += step;
        EXPECT_NEAR(belt.x, std::fmod(travelled, ResolutionTools::posX(1363)), 1);
        app->wait(600ms);
        EXPECT_TRUE(view.soundTool->takesTaps());
    }
    EXPECT_GT(travelled, ResolutionTools::posX(1363));
}

// The dish asked for is always on a belt, wholly there, with a good while to ride before it would fall into the bin.
TEST_F(MealsGamesTest, TheDishAskedForRidesABeltLongEnoughToBeTaken) {
    MealsCompView& view = startComp(3);
    int asked = 0;
    runningGame()->amodel->newItem.add(&counting, [&](const std::string& key) {
        ++asked;
        const MealsCompDish* dish = dishWhere(view, [&](const auto& found) { return found.name == key; });
        ASSERT_NE(dish, nullptr) << key << " is not on the belts";
        EXPECT_LT(dish->mill(), 3) << key;
        EXPECT_TRUE(dish->onBelt()) << key;
        EXPECT_GE(dish->rideLeft(), 6s) << key;
    });
    play(*app, Skill::perfect, 40s);
    EXPECT_GE(asked, 8);
}

class MealsCompScreensTest : public AppTest, public testing::WithParamInterface<Size> {};

// From its coming onto the top belt to the end of the last, no dish can be taken under the bar or beyond an edge, where
// a finger reaching for it would press a button or miss it; it is always drawn at full colour, never a see-through
// ghost, even as it drops from one belt to the next or falls into the bin; whenever it is not dropping it stands on
// its belt, its shadow whole on the rubber rather than hanging past an end; and no two dishes cover each other, even as
// one drops onto a belt behind another, so that a finger always knows which one it takes; and
// never more than twelve ride at once.
TEST_P(MealsCompScreensTest, EveryDishStandsOnItsBeltClearOfTheBarTheEdgesAndTheOtherDishes) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "meals", "comp", 2);
    auto& view = dynamic_cast<MealsCompView&>(*runningGame()->aview);
    const auto part = [](const Sprite& dish, const char* name) {
        return dynamic_cast<const MovieClip&>(dish.childAt(0)).child(name).stageBounds();
    };
    std::set<int> belts;
    // Longer than one ride down the three belts.
    for (Seconds played = 0s; played < 32s; played += 50ms) {
        app->wait(50ms);
        // Few enough, even on the widest screen, for a child to search among.
        ASSERT_LE(std::ranges::count_if(
                      view.dishes.things,
                      [](const auto& dish) { return dynamic_cast<const MealsCompDish&>(*dish).mill() < 3; }),
                  12);
        for (const auto& thing : view.dishes.things) {
            const auto& dish = dynamic_cast<const MealsCompDish&>(*thing);
            for (const auto& other : view.dishes.things) {
                if (other.get() < thing.get()) {
                    ASSERT_FALSE(part(dish, "grip").intersects(part(dynamic_cast<const Sprite&>(*other), "grip")))
                        << dish.name << " on " << other->name;
                }
            }
            ASSERT_EQ(dish.alpha, 1) << dish.name << " on belt " << dish.mill();
            ASSERT_EQ(dish.childAt(0).alpha, 1) << dish.name << " on belt " << dish.mill();
            // Coming onto the top belt it is moved, not grown: its picture is drawn once, at its size.
            if (dish.mill() < 3) {
                ASSERT_EQ(dish.childAt(0).scaleX, 1) << dish.name << " on belt " << dish.mill();
            }
            // Off the end of the last belt, it falls out of the bottom into the bin.
            if (dish.mill() == 3) continue;
            ASSERT_THAT(hiddenParts(part(dish, "grip"), GetParam()), IsEmpty())
                << dish.name << " on belt " << dish.mill();
            if (!dish.onBelt()) continue;
            belts.insert(dish.mill());
            const Rect belt = view.ui->child("room.belts.belt" + std::to_string(dish.mill()) + ".rubber").stageBounds();
            const Rect shadow = part(dish, "shadow");
            ASSERT_GE(shadow.x, belt.x) << dish.name << " on belt " << dish.mill();
            ASSERT_LE(shadow.right(), belt.right()) << dish.name << " on belt " << dish.mill();
            ASSERT_TRUE(belt.contains(shadow.center())) << dish.name << " off belt " << dish.mill();
        }
    }
    EXPECT_EQ(belts, (std::set<int>{0, 1, 2}));
}

// The belts reach from the boy across the screen, however wide it is, and he stands whole at its left edge.
TEST_P(MealsCompScreensTest, TheBeltsReachFromTheBoyToTheRightEdge) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "meals", "comp", 1);
    auto& view = dynamic_cast<MealsCompView&>(*runningGame()->aview);
    const double width = GetParam().width;
    const Rect boy = view.ui->child("character").stageBounds();
    EXPECT_GE(boy.x, 0);
    EXPECT_LT(boy.x, width * 0.1);
    for (const char* belt : {"belt0", "belt1"}) {
        const Rect rubber = view.ui->child(std::string("room.belts.") + belt + ".rubber").stageBounds();
        EXPECT_LT(rubber.x, width * 0.4) << belt;
        EXPECT_GT(rubber.right(), width * 0.97) << belt;
        EXPECT_LE(rubber.right(), width) << belt;
    }
    // The bin stands under the end of the last belt, where what nobody took falls.
    const Rect last = view.ui->child("room.belts.belt2.rubber").stageBounds();
    const Rect tub = view.ui->child("tub").stageBounds();
    EXPECT_GT(tub.x, last.right() - tub.width / 2);
    EXPECT_LE(tub.right(), width);
}

// The hint that comes to a child who waits hangs where no dish ever rides: while it shows, no dish passes under it.
TEST_P(MealsCompScreensTest, NoDishRidesUnderTheHint) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "meals", "comp", 3);
    auto& view = dynamic_cast<MealsCompView&>(*runningGame()->aview);
    ASSERT_TRUE(app->waitUntil([] { return !Driver::findAll<KivoBubble>().empty(); }, 15s));
    const Ref<KivoBubble> hint = Driver::findAll<KivoBubble>().front();
    // Longer than a dish takes to ride past any place of the belts.
    for (Seconds played = 0s; played < 12s && hint->isOnStage(); played += 50ms) {
        app->wait(50ms);
        for (const auto& dish : view.dishes.things) {
            ASSERT_FALSE(hint->stageBounds().intersects(dish->stageBounds())) << dish->name << " under the hint";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Shapes, MealsCompScreensTest, testing::ValuesIn(screenShapes), screenName);

}  // namespace
}  // namespace kz
