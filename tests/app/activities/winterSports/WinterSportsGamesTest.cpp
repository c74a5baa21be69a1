#include <gmock/gmock.h>

#include <set>

#include "app/activities/KivoBubble.h"
#include "app/activities/speaking/ExpView.h"
#include "app/activities/winterSports/comp/WinterSportsCompController.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::Contains;
using testing::Not;

// Two zones, the second with a single slot for its three things, and two sets.
const std::vector<std::vector<std::string>> zones{{"skis", "poles", "jacket", "snowboard", "ski_suit"},
                                                  {"sled", "snowmobile", "chairlift"}};
const std::vector<int> slots{3, 1};
const std::vector<std::vector<std::string>> sets{{"poles", "sled"}, {"jacket", "skis", "snowboard"}};

class WinterSportsCompModelTest : public RuntimeTest {
protected:
    WinterSportsCompModel& start(int level) {
        AccountManager::currentActivityLevel = level;
        model = make<WinterSportsCompModel>();
        model->setKit(zones, slots, sets);
        model->newItemToAdd.add(this, [this](const std::string& key, int zone, int slot) {
            stage[{zone, slot}] = key;
            added.push_back({key, zone});
        });
        model->newPicture.add(this, [this](int number, const std::vector<std::vector<std::string>>& lists,
                                           const std::vector<std::string>&) {
            pictures.push_back(number);
            dealt = lists;
        });
        model->fillStage();
        return *model;
    }

    [[nodiscard]] std::vector<std::string> onStage() const {
        std::vector<std::string> keys;
        for (const auto& [slot, key] : stage) keys.push_back(key);
        return keys;
    }

    Ref<WinterSportsCompModel> model;
    std::map<std::pair<int, int>, std::string> stage;
    std::vector<std::pair<std::string, int>> added;
    std::vector<int> pictures;
    std::vector<std::vector<std::string>> dealt;
};

// Every slot holds a thing of its own zone, all of them different; a thing given away is replaced in its own slot by
// another of that zone at once, and the single slot of the second zone goes through its three things.
TEST_F(WinterSportsCompModelTest, EachSlotHoldsAThingOfItsZoneAndAGivenOneIsReplacedThere) {
    start(2);
    ASSERT_EQ(stage.size(), 4U);
    for (const auto& [key, zone] : added) EXPECT_THAT(zones[zone - 1], Contains(key));
    // Its pool starts full: the single slot shows each of its three things before any again.
    std::set<std::string> sledSlot{stage.at({2, 1})};
    for (int round = 0; round < 2; ++round) {
        model->removeItem(stage.at({2, 1}), 2, 1);
        sledSlot.insert(stage.at({2, 1}));
    }
    EXPECT_EQ(sledSlot.size(), 3U);
    for (int round = 0; round < 12; ++round) {
        const std::vector<std::string> before = onStage();
        EXPECT_EQ(std::set(before.begin(), before.end()).size(), before.size());
        model->setNewItem();
        const std::string named = model->currentItem();
        ASSERT_THAT(before, Contains(named));
        const auto slot = std::ranges::find_if(stage, [&](const auto& entry) { return entry.second == named; })->first;
        model->removeItem(named, slot.first, slot.second);
        EXPECT_NE(stage.at(slot), named);
        EXPECT_THAT(zones[slot.first - 1], Contains(stage.at(slot)));
        EXPECT_THAT(before, Not(Contains(stage.at(slot))));
    }
}

// Level 1: each zone's slots hold the set's things of that zone and decoys of the same zone, none twice; the sets come
// in turn without repeat, and nothing is named.
TEST_F(WinterSportsCompModelTest, ASetFillsItsZonesWithDecoysOfTheSameZone) {
    start(1);
    for (int set = 0; set < 4; ++set) {
        if (set > 0) model->setNewPicture();
        ASSERT_EQ(dealt.size(), 2U);
        for (std::size_t zone = 0; zone < dealt.size(); ++zone) {
            EXPECT_EQ(std::ssize(dealt[zone]), slots[zone]);
            EXPECT_EQ(std::set(dealt[zone].begin(), dealt[zone].end()).size(), dealt[zone].size());
            for (const auto& key : dealt[zone]) EXPECT_THAT(zones[zone], Contains(key));
        }
        for (const auto& key : sets.at(pictures.back() - 1)) {
            EXPECT_TRUE(std::ranges::count(dealt[0], key) + std::ranges::count(dealt[1], key) == 1) << key;
        }
    }
    EXPECT_NE(pictures[0], pictures[1]);
    EXPECT_NE(pictures[2], pictures[3]);
    model->setNewItem();
    EXPECT_TRUE(model->currentItem().empty());
}

class WinterSportsGameTest : public AppTest {
protected:
    WinterSportsCompView& startListening(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "winterSports", "comp", level);
        return dynamic_cast<WinterSportsCompView&>(*runningGame()->aview);
    }

    // Drags a thing of the hut to Oliver.
    void give(WinterSportsCompView& view, const std::string& key) {
        const auto thing = std::ranges::find(view.things, key, [](const auto& thing) { return thing->name; });
        ASSERT_NE(thing, view.things.end()) << key;
        ASSERT_TRUE(app->grab(*thing));
        app->aimAt(view.zones.front(), 400ms);
        app->release();
    }

    [[nodiscard]] static std::vector<std::string> keysOf(const WinterSportsCompView& view) {
        std::vector<std::string> keys;
        for (const auto& thing : view.things) keys.push_back(thing->name);
        return keys;
    }
};

// Level 1: what Oliver wants is good, each thing once, and leaves the hut; a decoy counts no error and stays. Half a
// second after the last, the hut is emptied, and the next set's things fade in a second later.
TEST_F(WinterSportsGameTest, AtLevelOneTheWholeSetIsGivenThenTheNextSetComes) {
    WinterSportsCompView& view = startListening(1);
    app->wait(1600ms);
    const std::vector<std::string> wanted = view.stillWanted();
    ASSERT_GE(wanted.size(), 2U);
    // His bubble shows just those.
    const MovieClip& bubble = view.ui->child("picture");
    EXPECT_EQ(bubble.alpha, 1);
    for (const std::string& key : wanted) EXPECT_TRUE(bubble.find(key)) << key;
    const auto& words = ActivityContent::themeWords();
    const auto shown = std::ranges::count_if(
        bubble.children(), [&](const auto& child) { return std::ranges::find(words, child->name) != words.end(); });
    EXPECT_EQ(shown, std::ssize(wanted));
    ASSERT_EQ(view.things.size(), 11U);
    const std::vector<std::string> offered = keysOf(view);
    const auto decoy = std::ranges::find_if(
        offered, [&](const std::string& key) { return std::ranges::find(wanted, key) == wanted.end(); });
    give(view, *decoy);
    const Ref<ActivitySummary> summary = AccountManager::currentAccountSelected->currentActivitySummary;
    EXPECT_EQ(summary->goodAnswers(), 0);
    EXPECT_EQ(summary->errors(), 0);
    EXPECT_THAT(keysOf(view), Contains(*decoy));
    for (const std::string& key : wanted) {
        give(view, key);
        EXPECT_THAT(keysOf(view), Not(Contains(key)));
        app->wait(300ms);
    }
    EXPECT_EQ(summary->goodAnswers(), static_cast<int>(wanted.size()));
    app->wait(600ms);
    ASSERT_EQ(view.things.size(), 11U);
    EXPECT_LT(view.things.front()->alpha, 0.5);
    app->wait(1200ms);
    for (const auto& thing : view.things) EXPECT_EQ(thing->alpha, 1);
    EXPECT_EQ(view.ui->child("picture").alpha, 1);
}

// Levels 2 and 3: the named thing, given, is replaced at once by another of its zone, and the next is named a second
// and a half later; a wrong thing counts an error for the named one, which stays named.
TEST_F(WinterSportsGameTest, TheNamedThingIsReplacedAtOnceAndAWrongOneCountsAnError) {
    WinterSportsCompView& view = startListening(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    const std::string named = view.target();
    const std::vector<std::string> offered = keysOf(view);
    const auto wrong = std::ranges::find_if(offered, [&](const std::string& key) { return key != named; });
    give(view, *wrong);
    const Ref<ActivitySummary> summary = AccountManager::currentAccountSelected->currentActivitySummary;
    EXPECT_EQ(summary->errors(), 1);
    EXPECT_EQ(view.target(), named);
    const auto& slot =
        *(*std::ranges::find(view.things, named, [](const auto& thing) { return thing->name; }))->parent();
    give(view, named);
    EXPECT_EQ(summary->goodAnswers(), 1);
    ASSERT_EQ(slot.numChildren(), 1);
    EXPECT_NE(slot.childAt(0).name, named);
    EXPECT_EQ(view.things.size(), 11U);
    app->wait(1300ms);
    EXPECT_TRUE(view.target().empty());
    app->wait(400ms);
    EXPECT_FALSE(view.target().empty());
}

// The skier's art sends what the ride waits for: a ride sets off and comes to rest, in that order and soon.
TEST_F(WinterSportsGameTest, TheSkierSendsWhatTheRideWaitsFor) {
    startGame(launch({.machine = {.edition = "english"}}), "winterSports", "exp", 1);
    Owner listening;
    const auto decor = ActivityView::getClip("decor");
    MovieClip& skier = decor->child("character");
    std::vector<std::string> heard;
    for (const char* event : {"START", "FINISHED"}) {
        skier.on(event).add(&listening, [&heard, event] { heard.emplace_back(event); });
    }
    stage().addChild(decor);
    skier.gotoAndPlay(2);
    EXPECT_TRUE(app->waitUntil([&] { return heard.size() == 2; }, 1500ms));
    EXPECT_THAT(heard, testing::ElementsAre("START", "FINISHED"));
    decor->removeFromParent();
}

// In play: the slope stands still and the speech button takes taps once he has come to rest. A good answer greys the
// button; the next ride sets the slope moving, and its end stops it and gives the button back. A skip greys it until
// the next thing, three seconds later; he skis on meanwhile, so that the next thing is in front of him soon after.
TEST_F(WinterSportsGameTest, TheRideMovesTheSlopeAndItsEndGivesTheButtonBack) {
    startGame(launch({.machine = {.edition = "english"}}), "winterSports", "exp", 2);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const MovieClip& slope = view->ui->child("background");
    const double rest = slope.y;
    app->wait(300ms);
    EXPECT_EQ(slope.y, rest);
    EXPECT_TRUE(view->soundTool->takesTaps());

    const std::string first = view->target();
    play(*app, Skill::perfect, 100ms);
    ASSERT_NE(view->target(), first);
    EXPECT_FALSE(view->soundTool->takesTaps());
    app->wait(300ms);
    EXPECT_LT(slope.y, rest);
    EXPECT_FALSE(view->soundTool->takesTaps());
    EXPECT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 1500ms));
    const double stopped = slope.y;
    app->wait(300ms);
    EXPECT_EQ(slope.y, stopped);

    const std::string skipped = view->target();
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s));
    EXPECT_FALSE(view->soundTool->takesTaps());
    const Seconds skippedAt = now();
    app->wait(1500ms);
    EXPECT_TRUE(view->target().empty());
    EXPECT_FALSE(view->soundTool->takesTaps()) << "nothing is judged after a skip";
    EXPECT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 4s));
    EXPECT_NEAR((now() - skippedAt).count(), 3, 0.1);
    EXPECT_NE(view->target(), skipped);
    // He rode on meanwhile: the slope stops with the next thing in front of him soon after it is asked.
    const Seconds asked = now();
    const double from = slope.y;
    EXPECT_TRUE(app->waitUntil([&] { return slope.y != from; }, 500ms));
    for (double last = from; slope.y != last && now() - asked < 2s;) {
        last = slope.y;
        app->wait(17ms);
    }
    EXPECT_LT((now() - asked).count(), 0.7);
    // The button comes back as soon as the thing has kept still for a moment.
    EXPECT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 300ms));
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), 1);
}

// A skip is no crash: he skis on round the thing, never through it and never off the screen (here the narrowest),
// while it rides up the run, whole and unfaded, a little at a time, until it has left the screen, soon enough for the
// child to see it go; by the next thing he is back where he rides, upright.
TEST_F(WinterSportsGameTest, AtASkipHeSkisOnRoundTheThingWhichLeavesTheScreen) {
    startGame(launch({.machine = {.edition = "english", .size = {1024, 768}}}), "winterSports", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    MovieClip& skier = view->ui->child("character");
    const Point riding{skier.x, skier.y};
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    const auto* item = dynamic_cast<const Sprite*>(&view->presented());
    ASSERT_TRUE(item);
    const Ref<DisplayObject> thing(item->find("thing"));
    ASSERT_TRUE(thing);
    const auto opacity = [](const DisplayObject& object) {
        double product = object.isShown() ? 1 : 0;
        for (const DisplayObject* at = &object; at; at = at->parent()) product *= at->alpha;
        return product;
    };
    const Size screen = stage().size();
    const Seconds skipped = now();
    Rect was = ExpView::drawnBounds(*thing);
    while (view->target().empty()) {
        app->wait(Seconds(1.0 / framesPerSecond));
        const Rect box = ExpView::drawnBounds(*thing);
        // Where he meets the snow: above it, his body only stands in front of what is farther up the run.
        const Rect skis = ExpView::drawnBounds(skier.get<DisplayObject>("feet"));
        const Rect him = skis.united(ExpView::drawnBounds(skier.get<DisplayObject>("upper")));
        const double at = (now() - skipped).count();
        ASSERT_FALSE(box.intersects(skis)) << "he rides through the thing " << at << " s after the skip";
        EXPECT_TRUE(him.x >= 0 && him.y >= 0 && him.right() <= screen.width && him.bottom() <= screen.height)
            << "he leaves the screen " << at << " s after the skip";
        if (box.bottom() <= 0) {
            EXPECT_LT(at, 2.4) << "it lies where it was for too long";
            break;
        }
        EXPECT_EQ(opacity(*thing), 1) << "it fades instead of leaving, " << at << " s after the skip";
        EXPECT_LE(box.y, was.y + 1) << "it comes back down";
        EXPECT_LE(was.y - box.y, box.height / 8) << "it jumps " << at << " s after the skip";
        was = box;
    }
    EXPECT_TRUE(view->target().empty()) << "the next thing came while the skipped one was still on the screen";
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 4s));
    EXPECT_EQ(skier.x, riding.x);
    EXPECT_EQ(skier.y, riding.y);
    EXPECT_EQ(skier.rotation, 0);
}

// Level 3: the next thing after a skip is presented as the first was. Its hint, like the first's, comes to a child who
// waits, after the same wait, and is said beside his head, where he rides again.
TEST_F(WinterSportsGameTest, AfterASkipTheNextThingIsHintedAsTheFirstWas) {
    startGame(launch({.machine = {.edition = "english"}}), "winterSports", "exp", 3);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const auto hint = [] {
        const auto bubbles = Driver::findAll<KivoBubble>();
        return bubbles.empty() ? nullptr : bubbles.front();
    };
    const Seconds firstCame = now();
    ASSERT_TRUE(app->waitUntil([&] { return hint() != nullptr; }, 15s));
    const Seconds firstWait = now() - firstCame;
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 15s)) << "no skip";
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 4s));
    const Seconds nextCame = now();
    ASSERT_TRUE(app->waitUntil([&] { return hint() != nullptr; }, 15s)) << "the next thing is never hinted";
    EXPECT_NEAR((now() - nextCame).count(), firstWait.count(), 0.05);
    const Ref<KivoBubble> bubble = hint();
    const Point mouth = Driver::find("mouth")->stageBounds().center();
    EXPECT_LE(std::abs(bubble->middle().y - mouth.y), bubble->radius()) << "the hint hangs above or below his head";
    EXPECT_LE(std::abs(bubble->middle().x - mouth.x), 4 * bubble->radius()) << "the hint hangs far from him";
}

}  // namespace
}  // namespace kz
