#include <gmock/gmock.h>

#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/camping/comp/CampingCompController.h"
#include "app/activities/camping/exp/CampingExpView.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "catalogue/Catalogue.h"
#include "players/Players.h"
#include "runtime/core/Text.h"
#include "support/AppTest.h"

namespace kz {
namespace {

int goodAnswers() {
    return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
}

// Every word of the theme, once, across these lists.
void expectEveryWordOnce(const std::vector<std::vector<std::string>>& lists) {
    std::multiset<std::string> all;
    for (const auto& list : lists) all.insert(list.begin(), list.end());
    const auto& words = ActivityContent::themeWords();
    EXPECT_EQ(all, std::multiset<std::string>(words.begin(), words.end()));
}

class CampingCompTest : public AppTest {
protected:
    CampingCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "camping", "comp", level);
        view = &dynamic_cast<CampingCompView&>(*runningGame()->aview);
        return *view;
    }
    [[nodiscard]] Sprite& slot(int index) const { return view->ui->get<Sprite>("frame" + std::to_string(index)); }
    [[nodiscard]] Ref<DisplayObject> frameIn(int index) const {
        return slot(index).numChildren() ? Ref<DisplayObject>(slot(index).childAt(0)) : nullptr;
    }

    CampingCompView* view = nullptr;
};

// The noticeboard shows six sets that hold every piece of gear once; a set of four comes with the bear pictures of
// its second and third pieces, a set of three with those of all three.
TEST_F(CampingCompTest, TheNoticeboardsSetsHoldAllTheGearAndBringTheirBears) {
    start(1);
    const auto sets = view->frameSets();
    ASSERT_EQ(sets.size(), 6U);
    expectEveryWordOnce(sets);
    const std::vector<std::string> four{"fishing_rod", "water_bottle", "lighter", "sunglasses"};
    EXPECT_EQ(CampingCompModel::decoysOf(four), (std::vector<std::string>{"water_bottle_bear", "lighter_bear"}));
    EXPECT_EQ(CampingCompModel::decoysOf({"map", "flashlight", "backpack"}),
              (std::vector<std::string>{"map_bear", "flashlight_bear", "backpack_bear"}));
}

// Level 1: a bear picture on the camper is wrong but costs nothing; the set's gear, in any order, ends the set, and the
// next one is dealt at that moment, all six frames fresh.
TEST_F(CampingCompTest, AtLevel1TheGearOfTheSetEndsItAndBearsCountNoError) {
    start(1);
    const std::string sign = view->ui->child("sign").currentLabel();
    std::vector<Ref<DisplayObject>> gear, bears;
    for (int k = 0; k < CampingCompModel::slots; ++k) {
        const Ref<DisplayObject> frame = frameIn(k);
        ASSERT_TRUE(frame);
        (frame->name.ends_with("_bear") ? bears : gear).push_back(frame);
    }
    ASSERT_FALSE(bears.empty());
    const Ref<DisplayObject> camper = view->ui->child("character");
    ASSERT_TRUE(app->carry(bears.front(), camper->stageBounds().center()));
    app->wait(300ms);
    EXPECT_EQ(goodAnswers(), 0);
    EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->errors(), 0);
    EXPECT_EQ(view->ui->child("character").currentLabel(), "wrongAnswer");
    // Each piece given is ticked off the sign, and the next set comes with none ticked.
    const auto ticked = [&](const std::string& key) { return view->ui->child("sign").child("check_" + key).visible; };
    for (std::size_t k = 0; k + 1 < gear.size(); ++k) {
        EXPECT_FALSE(ticked(gear[k]->name));
        ASSERT_TRUE(app->carry(gear[k], camper->stageBounds().center()));
        EXPECT_EQ(view->ui->child("sign").currentLabel(), sign);
        EXPECT_TRUE(ticked(gear[k]->name));
    }
    ASSERT_TRUE(app->carry(gear.back(), camper->stageBounds().center()));
    EXPECT_EQ(goodAnswers(), static_cast<int>(gear.size()));
    for (int k = 0; k < CampingCompModel::slots; ++k) {
        ASSERT_TRUE(frameIn(k)) << "slot " << k;
        if (!frameIn(k)->name.ends_with("_bear")) {
            EXPECT_FALSE(ticked(frameIn(k)->name)) << frameIn(k)->name;
        }
    }
    EXPECT_EQ(std::ssize(view->things), CampingCompModel::slots);
}

// Two frames of the same gear, as after the pool refills: either is right, and the new frame comes into the very slot
// that the given one left, never onto the other.
TEST_F(CampingCompTest, AGivenFrameIsReplacedInItsOwnSlotWhenAnotherShowsTheSameGear) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    view->setNewFrame("tent", 1);
    view->setNewFrame("tent", 4);
    view->updateNewItem("tent");
    const Ref<DisplayObject> given = frameIn(4);
    ASSERT_TRUE(app->carry(given, view->ui->child("character").stageBounds().center()));
    EXPECT_EQ(goodAnswers(), 1);
    for (int k = 0; k < CampingCompModel::slots; ++k) EXPECT_EQ(slot(k).numChildren(), 1) << "slot " << k;
    EXPECT_NE(frameIn(4), given);
    EXPECT_EQ(frameIn(1)->name, "tent");
    EXPECT_EQ(std::ssize(view->things), CampingCompModel::slots);
}

// From level 2 the next gear is named 1.8 s after the good answer's signal, and is one that hangs on the lines.
TEST_F(CampingCompTest, TheNextGearIsNamedSoonAfterAGoodAnswer) {
    start(3);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    Owner listening;
    Seconds signalled{}, named{};
    view->goodAnswer.add(&listening, [&] { signalled = now(); });
    runningGame()->amodel->newItem.add(&listening, [&](const std::string&) { named = now(); });
    play(*app, Skill::perfect, 100ms);
    ASSERT_TRUE(app->waitUntil([&] { return named > signalled && signalled > Seconds{}; }, 4s));
    EXPECT_NEAR((named - signalled).count(), 1.8, 0.05);
    std::set<std::string> shown;
    for (int k = 0; k < CampingCompModel::slots; ++k) shown.insert(frameIn(k)->name);
    EXPECT_TRUE(shown.contains(view->target()));
}

class CampingExpTest : public AppTest {};

// Simon's camp holds two sets that share out the gear. He unpacks one whole set, then the camp is cleared before
// the first thing of the other; each named thing stays in its place in the camp meanwhile.
TEST_F(CampingExpTest, OneSetIsUnpackedWholeBeforeTheCampIsClearedForTheOther) {
    startGame(launch({.machine = {.edition = "english"}}), "camping", "exp", 1);
    auto& view = dynamic_cast<CampingExpView&>(*runningGame()->aview);
    const auto sets = view.sets();
    ASSERT_EQ(sets.size(), 2U);
    expectEveryWordOnce(sets);

    std::vector<std::vector<std::string>> rounds{{view.target()}};
    int campAtNewSet = -1;
    Owner listening;
    const auto inCamp = [&] {
        int count = 0;
        for (const auto& set : view.ui->get<Sprite>("camp").children()) {
            for (const auto& place : dynamic_cast<Sprite&>(*set).children()) {
                count += dynamic_cast<Sprite&>(*place).numChildren();
            }
        }
        return count;
    };
    auto& model = dynamic_cast<CampingExpModel&>(*runningGame()->amodel);
    model.newSet.add(&listening, [&] {
        rounds.emplace_back();
        if (campAtNewSet < 0) campAtNewSet = inCamp();
    });
    model.newItem.add(&listening, [&](const std::string& key) { rounds.back().push_back(key); });
    play(*app, Skill::perfect);
    ASSERT_GE(rounds.size(), 2U);
    const auto setOf = [&](const std::string& key) { return std::ranges::find(sets[0], key) != sets[0].end() ? 0 : 1; };
    const std::set<std::string> first(rounds[0].begin(), rounds[0].end());
    EXPECT_EQ(first, std::set<std::string>(sets[setOf(rounds[0][0])].begin(), sets[setOf(rounds[0][0])].end()));
    EXPECT_EQ(rounds[0].size(), first.size());
    for (const auto& key : rounds[1]) EXPECT_NE(setOf(key), setOf(rounds[0][0])) << key;
    EXPECT_EQ(campAtNewSet, 0);
}

// Only one tent and one fire are there to name: while the tent or the campfire is the thing unpacked, the camp's own
// steps out of sight, and it is back while anything else is.
TEST_F(CampingExpTest, TheCampsOwnTentAndFireMakeWayForTheOnesToName) {
    startGame(launch({.machine = {.edition = "english"}}), "camping", "exp", 1);
    const auto& view = *runningGame()->aview;
    const auto seen = [&](const char* alike) { return view.ui->child(std::string("scene_") + alike).alpha; };
    std::set<std::string> asked;
    for (std::string key = view.target(); !key.empty() && asked.size() < 19 && !asked.contains(key);
         key = playToNextWord(*app, Skill::perfect)) {
        asked.insert(key);
        app->wait(500ms);
        for (const char* alike : {"tent", "campfire"}) EXPECT_EQ(seen(alike), key == alike ? 0 : 1) << key;
    }
    EXPECT_TRUE(asked.contains("tent") || asked.contains("campfire"));
}

// The thing to name lies on its own: once it is out of the bag, nothing already laid out in the camp is under it or
// over it, whichever things have been named before.
TEST_F(CampingExpTest, TheThingToNameLiesClearOfThoseLaidOut) {
    startGame(launch({.machine = {.edition = "english"}}), "camping", "exp", 1);
    const auto& view = *runningGame()->aview;
    std::set<std::string> asked;
    for (std::string key = view.target(); !key.empty() && asked.size() < 12 && !asked.contains(key);
         key = playToNextWord(*app, Skill::perfect)) {
        asked.insert(key);
        app->wait(1s);
        const Sprite& unpacked = view.ui->get<Sprite>("unpacked");
        ASSERT_EQ(unpacked.numChildren(), 1);
        const Rect shown = unpacked.childAt(0).stageBounds();
        for (const auto& set : view.ui->get<Sprite>("camp").children()) {
            for (const auto& place : dynamic_cast<Sprite&>(*set).children()) {
                if (dynamic_cast<Sprite&>(*place).numChildren() == 0) continue;
                EXPECT_TRUE(place->stageBounds().intersected(shown).isEmpty()) << key << " over " << place->name;
            }
        }
    }
    EXPECT_GE(asked.size(), 9U);
}

// After a skip, and until the next item, nothing is judged: a word heard all the same counts for nothing.
class SkipUntilNextItemTest : public AppTest, public testing::WithParamInterface<std::string> {};

TEST_P(SkipUntilNextItemTest, NothingIsJudgedFromASkipUntilTheNextItem) {
    const std::string theme = GetParam();
    startGame(launch({.machine = {.edition = "english"}}), theme, "exp", 2);
    const Ref<ActivityView> view = runningGame()->aview;
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }));
    const std::string skipped = view->target();
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 21s));
    const auto& words = Catalogue::find(Language::english, theme)->words;
    const std::string phrase = Text::lower(std::ranges::find(words, skipped, &Catalogue::Word::key)->phrase);
    app->wait(300ms);
    KivoSREngineManager::resultReceived.dispatch({phrase});
    app->wait(300ms);
    EXPECT_EQ(goodAnswers(), 0);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 3s));
    EXPECT_EQ(goodAnswers(), 0);
}

INSTANTIATE_TEST_SUITE_P(Themes, SkipUntilNextItemTest, testing::Values("camping", "breakfast"));

}  // namespace
}  // namespace kz
