#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/prepositions/comp/PrepositionsCompController.h"
#include "app/activities/prepositions/exp/PrepositionsExpView.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/core/Text.h"
#include "support/AppTest.h"
#include "support/Mouths.h"

namespace kz {
namespace {

class PrepositionsGamesTest : public AppTest {
protected:
    ActivityView& start(const char* type, int level) {
        startGame(launch({.machine = {.edition = "english"}}), "prepositions", type, level);
        ActivityView& view = *runningGame()->aview;
        view.goodAnswer.add(&counting, [this] { ++good; });
        view.wrongAnswer.add(&counting, [this] { ++wrong; });
        if (!view.target().empty()) items.push_back(view.target());
        runningGame()->amodel->newItem.add(&counting, [this](const std::string& key) { items.push_back(key); });
        return view;
    }

    // Drives the scooter from the top of the island to that point of the stage, and lets go.
    void driveTo(PrepositionsCompView& view, Point to) {
        ASSERT_TRUE(app->grab(view.things.front()));
        app->glideTo(to, 300ms);
        app->release();
        app->wait(50ms);
    }

    Owner counting;
    int good = 0;
    int wrong = 0;
    std::vector<std::string> items;
};

// The art that play waits for: Selena says when she is done being glad or sorry, which brings the next village or
// lets her be driven again. Every word has its cat, its mouse and its yard.
TEST_F(PrepositionsGamesTest, TheArtSendsWhatPlayWaitsFor) {
    start("comp", 1);
    Owner listening;
    const auto comp = ActivityView::getClip("decor");
    stage().addChild(comp);
    MovieClip& scooter = comp->child("char");
    for (const char* label : {"goodAnswer", "wrongAnswer"}) {
        bool done = false;
        scooter.on("complete").addOnce(&listening, [&] { done = true; });
        scooter.gotoAndPlay(label);
        EXPECT_TRUE(app->waitUntil([&] { return done; }, 2s)) << label;
    }
    comp->removeFromParent();
    for (const auto& key : ActivityContent::themeWords()) {
        for (const char* clip : {"cat", "trap"}) {
            EXPECT_TRUE(ActivityView::getClip(clip)->hasLabel(key)) << clip << " " << key;
        }
        EXPECT_TRUE(ActivityView::getClip("anim_house")->child("houses").hasLabel(key)) << key;
    }
}

// In the speaking game Selena's face is free again within two seconds of each reaction, and her "complete", which
// sends the cat away after a good answer, comes before the next item does, two seconds after the answer.
TEST_F(PrepositionsGamesTest, SelenaFreesHerFaceAndSendsTheCatAwayInTime) {
    auto& view = dynamic_cast<PrepositionsExpView&>(start("exp", 1));
    Owner listening;
    MovieClip& selena = view.ui->child("char");
    for (const char* label : {"goodAnswer", "wrongAnswer"}) {
        Seconds done{}, free{};
        const Seconds began = now();
        selena.on("complete").addOnce(&listening, [&] { done = now() - began; });
        selena.on("MOUTH").addOnce(&listening, [&] { free = now() - began; });
        selena.gotoAndPlay(label);
        EXPECT_TRUE(app->waitUntil([&] { return done > 0s && free > 0s; }, 2s)) << label;
        EXPECT_LT(done, 2s) << label;
        EXPECT_LT(free, 2s) << label;
    }
}

// Named, the cat stays to be seen with Selena's joy and is gone once she is done, before the next pose; nothing
// heard from then on is judged until that next pose. Skipped, the cat is a bat at once, where the cat sat.
TEST_F(PrepositionsGamesTest, TheCatGoesAfterTheAnswerAndNothingIsJudgedUntilTheNextPose) {
    auto& view = dynamic_cast<PrepositionsExpView&>(start("exp", 2));
    MovieClip& cat = view.ui->child("cat");
    EXPECT_EQ(mouthsOf(view).size(), 1U);
    EXPECT_TRUE(Driver::find("mouth"));
    const auto& summary = *AccountManager::currentAccountSelected->currentActivitySummary;
    Owner listening;
    Hypotheses heard;
    KivoSREngineManager::resultReceived.add(&listening, [&](const Hypotheses& results) { heard = results; });
    while (good == 0 && view.isPlaying()) play(*app, Skill::perfect, 100ms);
    ASSERT_EQ(summary.goodAnswers(), 1);
    EXPECT_TRUE(cat.visible);
    EXPECT_FALSE(Driver::find("mouth"));
    KivoSREngineManager::resultReceived.dispatch(heard);
    app->wait(100ms);
    EXPECT_EQ(summary.goodAnswers(), 1);
    EXPECT_THAT(items, testing::SizeIs(1));
    ASSERT_TRUE(app->waitUntil([&] { return !cat.visible; }, 1800ms));
    EXPECT_THAT(items, testing::SizeIs(1));
    EXPECT_TRUE(app->waitUntil([] { return Driver::find("mouth") != nullptr; }, 300ms));
    ASSERT_TRUE(app->waitUntil([&] { return items.size() == 2; }, 1s));
    EXPECT_TRUE(cat.visible);
    EXPECT_EQ(cat.currentLabel(), items.back());

    // Skipped: the bat comes where the cat sat, and an answer heard before the next pose counts for nothing.
    const Point sat = view.batPlace();
    ASSERT_TRUE(app->waitUntil([&] { return !cat.visible; }, 21s));
    EXPECT_EQ(view.ui->child("transformationClip").currentLabel(), "bat");
    EXPECT_EQ(view.ui->child("transformationClip").position(), sat);
    KivoSREngineManager::resultReceived.dispatch({Text::upper(Text::replaceAll(items.back(), "_", " "))});
    app->wait(100ms);
    EXPECT_EQ(summary.goodAnswers(), 1);
    EXPECT_EQ(summary.errors(), 0);
    EXPECT_TRUE(app->waitUntil([&] { return items.size() == 3; }, 2s));
}

// Every village has four different words, the one asked for at any of the yards, never two cats beside their boxes,
// and at level 1 a cat only at that one; the asked words go through all nine before one comes back.
TEST_F(PrepositionsGamesTest, EveryVillageHasFourWordsAndTheTargetsGoRound) {
    auto& view = dynamic_cast<PrepositionsCompView&>(start("comp", 2));
    std::set<std::size_t> at;
    for (int village = 0; village < 9; ++village) {
        ASSERT_THAT(items, testing::SizeIs(village + 1));
        const auto words = view.houseWords();
        EXPECT_EQ(std::set(words.begin(), words.end()).size(), 4U);
        EXPECT_LE(std::ranges::count_if(words, [&view](const std::string& word) { return view.standsBeside(word); }), 1)
            << "a cat to the left of its box and one to its right look alike";
        at.insert(std::ranges::find(words, view.target()) - words.begin());
        play(*app, Skill::perfect, 100ms);
        while (items.size() == static_cast<std::size_t>(village + 1)) play(*app, Skill::perfect, 100ms);
    }
    EXPECT_EQ(std::set(items.begin(), items.begin() + 9).size(), 9U);
    EXPECT_GT(at.size(), 1U);
}

// Let go away from every cottage, the scooter goes back to the top and nothing counts; at a wrong cottage Selena is
// sorry, the village and the word stay, and once she is done she can be driven again.
TEST_F(PrepositionsGamesTest, AWrongCottageLeavesTheVillage) {
    auto& view = dynamic_cast<PrepositionsCompView&>(start("comp", 2));
    app->wait(600ms);
    const Point home = view.things.front()->position();
    driveTo(view, Point{40, stage().size().height - 40.0});
    EXPECT_EQ(view.things.front()->position(), home);
    EXPECT_EQ(good + wrong, 0);
    const auto words = view.houseWords();
    const std::string asked = view.target();
    std::size_t other = 0;
    while (words.at(other) == asked) ++other;
    driveTo(view, view.zones.at(other)->stageBounds().center());
    EXPECT_EQ(wrong, 1);
    EXPECT_TRUE(view.things.empty()) << "she cannot be taken while she is sorry";
    ASSERT_TRUE(app->waitUntil([&] { return !view.things.empty(); }, 2s));
    EXPECT_EQ(view.things.front()->position(), home);
    EXPECT_EQ(view.houseWords(), words);
    EXPECT_EQ(view.target(), asked);
    EXPECT_THAT(items, testing::SizeIs(1));
}

// The plots of the island and Selena, in the order they are painted.
void paintOrder(const DisplayObject& object, const DisplayObject& selena, std::vector<const DisplayObject*>& found) {
    const auto* clip = dynamic_cast<const MovieClip*>(&object);
    if (&object == &selena ||
        (clip && (clip->clipName().ends_with("_random_tile") || clip->clipName().ends_with("_anim_house")))) {
        found.push_back(&object);
        return;
    }
    if (const auto* sprite = dynamic_cast<const Sprite*>(&object)) {
        for (const auto& child : sprite->children()) paintOrder(*child, selena, found);
    }
}

// Wherever Selena stops, no plot painted after her holds the point she stands on: a nearer plot than hers painted
// over her would cut off her wheels and legs along its edge.
TEST_F(PrepositionsGamesTest, SelenaIsDrawnOverThePlotSheStandsOn) {
    auto& view = dynamic_cast<PrepositionsCompView&>(start("comp", 2));
    app->wait(600ms);
    // A plot is a diamond of half these sides around its origin, in units of the decor.
    constexpr double halfWidth = 230, halfHeight = 150;
    for (std::size_t house = 0; house < view.zones.size(); ++house) {
        ASSERT_TRUE(app->waitUntil([&] { return !view.things.empty(); }, 3s));
        DisplayObject& selena = *view.things.front();
        driveTo(view, view.zones.at(house)->stageBounds().center());
        ASSERT_TRUE(view.things.empty()) << house;
        const double unit = view.zones.at(house)->stageBounds().width / 300;
        const Point foot = selena.localToGlobal({0, 0});
        std::vector<const DisplayObject*> painted;
        paintOrder(*view.ui, selena, painted);
        const auto her = std::ranges::find(painted, &selena);
        ASSERT_NE(her, painted.end());
        ASSERT_EQ(painted.size(), 17U) << "sixteen plots and Selena";
        for (auto after = her + 1; after != painted.end(); ++after) {
            const Point middle = (*after)->localToGlobal({0, 0});
            EXPECT_GT(
                std::abs(foot.x - middle.x) / (halfWidth * unit) + std::abs(foot.y - middle.y) / (halfHeight * unit), 1)
                << "cottage " << house << ": a plot at " << middle.x << "," << middle.y << " is painted over her";
        }
    }
}

// The cross after a wrong cottage and the star after the right one pop up on the plot Selena was driven to: nearer
// its middle, a little below the middle of its cottage's zone, than any other plot's.
TEST_F(PrepositionsGamesTest, TheMarkIsAtTheChosenCottage) {
    auto& view = dynamic_cast<PrepositionsCompView&>(start("comp", 1));
    const auto& marks = view.activityInterface->get<Sprite>("marks");
    app->wait(600ms);
    const auto words = view.houseWords();
    const std::size_t right = std::ranges::find(words, view.target()) - words.begin();
    for (const std::size_t house : {(right + 2) % words.size(), right}) {
        std::vector<Point> yards;
        for (const auto& zone : view.zones) {
            const Rect box = zone->stageBounds();
            yards.push_back(box.center() + Point{0, box.height * 40 / 300});
        }
        driveTo(view, view.zones.at(house)->stageBounds().center());
        app->wait(100ms);
        ASSERT_THAT(marks.children(), testing::SizeIs(1)) << house;
        const Point mark = marks.children().front()->stageBounds().center();
        const auto nearest = std::ranges::min_element(
            yards, {}, [&](Point yard) { return std::hypot(yard.x - mark.x, yard.y - mark.y); });
        EXPECT_EQ(nearest - yards.begin(), static_cast<std::ptrdiff_t>(house)) << mark.x << "," << mark.y;
        ASSERT_TRUE(app->waitUntil([&] { return !view.things.empty() && marks.children().empty(); }, 3s));
    }
    EXPECT_EQ(wrong, 1);
    EXPECT_EQ(good, 1);
}

// At level 1 the yards not asked for hold a mouse where the cat would be. The cross of a wrong cottage keeps off
// Selena, the cat's body and every mouse's head.
TEST_F(PrepositionsGamesTest, TheCrossKeepsOffTheMiceAndTheCat) {
    auto& view = dynamic_cast<PrepositionsCompView&>(start("comp", 1));
    const auto& marks = view.activityInterface->get<Sprite>("marks");
    app->wait(600ms);
    const auto words = view.houseWords();
    const std::size_t right = std::ranges::find(words, view.target()) - words.begin();
    for (std::size_t step = 1; step < words.size(); ++step) {
        const std::size_t house = (right + step) % words.size();
        driveTo(view, view.zones.at(house)->stageBounds().center());
        app->wait(100ms);
        ASSERT_THAT(marks.children(), testing::SizeIs(1)) << house;
        const Rect cross = marks.children().front()->stageBounds();
        std::vector<DisplayObject*> bodies;
        Misc::collectShown(*view.ui, {"body", "head"}, bodies);
        // Selena's, and one for each yard.
        EXPECT_GT(bodies.size(), words.size()) << "an animal in a yard without its body";
        for (const DisplayObject* body : bodies) {
            EXPECT_FALSE(cross.intersects(body->stageBounds())) << "the cross on an animal, cottage " << house;
        }
        ASSERT_TRUE(app->waitUntil([&] { return !view.things.empty() && marks.children().empty(); }, 3s));
    }
}

}  // namespace
}  // namespace kz
