#include <gmock/gmock.h>

#include "app/activities/insects/comp/InsectsCompController.h"
#include "app/model/ActivityContent.h"
#include "app/model/account/AccountManager.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::Contains;
using testing::IsEmpty;
using testing::UnorderedElementsAreArray;

// The insects of the garden's places, without the scene.
class InsectsCompModelTest : public RuntimeTest {
protected:
    InsectsCompModel& start(int level) {
        AccountManager::currentActivityLevel = level;
        model = make<InsectsCompModel>();
        model->places.setPlaces(places);
        model->places.arrived.add(this, [this](const std::string& insect, int) { shown.push_back(insect); });
        model->newItem.add(this, [this](const std::string& target) { targets.push_back(target); });
        model->start();
        return *model;
    }

    // The place of each insect shown, from 0.
    [[nodiscard]] std::vector<int> placesOf(const std::vector<std::string>& insects) const {
        std::vector<int> found;
        for (const auto& insect : insects) {
            for (int zone = 0; zone < std::ssize(places); ++zone) {
                if (std::ranges::find(places.at(zone), insect) != places[zone].end()) found.push_back(zone);
            }
        }
        return found;
    }

    // Places of three and four, as in the scene.
    const std::vector<std::vector<std::string>> places{
        {"a1", "a2", "a3"}, {"b1", "b2", "b3"}, {"c1", "c2", "c3", "c4"}, {"d1", "d2", "d3"}};
    Ref<InsectsCompModel> model;
    std::vector<std::string> shown, targets;
};

TEST_F(InsectsCompModelTest, ACaughtInsectsPlaceShowsAnotherASecondLaterAndTargetsAreAmongThoseShown) {
    for (const int level : {2, 3}) {
        shown.clear();
        targets.clear();
        start(level);
        EXPECT_THAT(placesOf(shown), UnorderedElementsAreArray({0, 1, 2, 3}));
        for (int round = 0; round < 12; ++round) {
            model->setNewItem();
            ASSERT_EQ(targets.size(), round + 1U);
            const std::string caught = targets.back();
            EXPECT_THAT(model->insectsOnStage(), Contains(caught));
            const auto before = shown.size();
            model->removeInsect(caught);
            EXPECT_EQ(model->insectsOnStage().size(), 3U);
            runFor(900ms);
            EXPECT_EQ(shown.size(), before);
            runFor(200ms);
            ASSERT_EQ(shown.size(), before + 1);
            EXPECT_EQ(placesOf({shown.back()}), placesOf({caught}));
            EXPECT_THAT(placesOf(model->insectsOnStage()), UnorderedElementsAreArray({0, 1, 2, 3}));
        }
    }
}

TEST_F(InsectsCompModelTest, AtLevelOneATargetWithNoInsectShownKeepsTheWord) {
    AccountManager::setCurrentWord("b1");
    start(1);
    model->setNewItem();
    EXPECT_THAT(targets, IsEmpty());
    EXPECT_EQ(AccountManager::currentWord, "b1");
    // The first place shows its insect half a second in.
    runFor(600ms);
    ASSERT_EQ(shown.size(), 1U);
    model->setNewItem();
    EXPECT_EQ(targets, shown);
}

// The whole game, with its scene.
class InsectsCompGameTest : public AppTest {
protected:
    InsectsCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "insects", "comp", level);
        view = runningGame()->aview.as<InsectsCompView>();
        return *view;
    }

    // An insect on show that counts as the target, or not.
    [[nodiscard]] Ref<DisplayObject> shownInsect(bool wanted) const {
        for (const auto& thing : view->lineTool().catchable()) {
            if (thing->isShown() && view->lineTool().wanted(*thing) == wanted) return thing;
        }
        return nullptr;
    }

    // Takes the net over the thing and lets go there.
    void fish(const Ref<DisplayObject>& thing) {
        ASSERT_TRUE(app->grab(view->lineTool().tool));
        app->glideTo(thing->stageBounds().center(), 300ms);
        app->release();
        app->wait(0s);
    }

    [[nodiscard]] int goodAnswers() const {
        return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
    }

    // How many nets Amanda is seen to hold in her own hand.
    [[nodiscard]] int netsInHand() const {
        int held = 0;
        const auto visit = [&](const auto& self, const DisplayObject& at) -> void {
            if (!at.isShown()) return;
            held += at.name == "heldNet";
            if (const auto* sprite = dynamic_cast<const Sprite*>(&at)) {
                for (const auto& child : sprite->children()) self(self, *child);
            }
        };
        visit(visit, view->ui->child("character"));
        return held;
    }

    Ref<InsectsCompView> view;
};

// Meanwhile she holds a net of her own, which goes with her arm as she reacts: the net never vanishes, nor is it seen
// twice.
TEST_F(InsectsCompGameTest, AfterACatchTheNetIsBackOnlyWhenAmandaIsDone) {
    start(2);
    EXPECT_EQ(netsInHand(), 0) << "at rest the net on its line is the one in her hand";
    ASSERT_TRUE(app->waitUntil([&] { return shownInsect(true) != nullptr; }));
    const Ref<DisplayObject> wrong = shownInsect(false);
    const std::string target = view->target();
    fish(wrong);
    // A wrong catch leaves the insect where it was, and the same word asked for.
    EXPECT_TRUE(wrong->isShown());
    EXPECT_EQ(view->target(), target);
    EXPECT_FALSE(app->grab(view->lineTool().tool));
    EXPECT_EQ(netsInHand(), 1) << "as she is sorry";
    ASSERT_TRUE(app->waitUntil([&] { return view->lineTool().tool->isShown(); }, 2s));
    EXPECT_EQ(netsInHand(), 0);

    fish(shownInsect(true));
    EXPECT_EQ(goodAnswers(), 1);
    EXPECT_FALSE(app->grab(view->lineTool().tool));
    app->wait(300ms);
    EXPECT_EQ(netsInHand(), 1) << "as she is glad";
    ASSERT_TRUE(app->waitUntil([&] { return view->lineTool().tool->isShown(); }, 2s));
    EXPECT_EQ(netsInHand(), 0);
    EXPECT_TRUE(app->grab(view->lineTool().tool));
    app->release();
}

TEST_F(InsectsCompGameTest, AnInsectThatLeavesWhileUnderTheNetIsNotCaught) {
    start(1);
    // One that has just come stays more than a second.
    const auto arriving = [&]() -> Ref<DisplayObject> {
        for (const auto& insect : view->lineTool().catchable()) {
            if (insect->isShown() && insect.as<MovieClip>()->currentLabel() == "apparition") return insect;
        }
        return nullptr;
    };
    ASSERT_TRUE(app->waitUntil([&] { return arriving() != nullptr; }, 20s));
    const Ref<DisplayObject> insect = arriving();
    ASSERT_TRUE(app->grab(view->lineTool().tool));
    app->glideTo(insect->stageBounds().center(), 200ms);
    app->wait(100ms);
    ASSERT_EQ(view->lineTool().marked(), insect);
    // Its place sends it away within a few seconds, or once another has come if it is the only one on show.
    ASSERT_TRUE(app->waitUntil([&] { return !view->lineTool().marked(); }, 20s));
    app->release();
    app->wait(1s);
    EXPECT_EQ(goodAnswers(), 0);
    EXPECT_FALSE(insect->isShown());
}

// Insects come and go by themselves at level 1, but the garden is never without one to catch while play runs, nor
// once Amanda is done with a catch.
class InsectsAlwaysThereTest : public InsectsCompGameTest, public testing::WithParamInterface<bool> {};

TEST_P(InsectsAlwaysThereTest, AtLevelOneAnInsectIsAlwaysThereToCatch) {
    const bool catching = GetParam();
    start(1);
    while (view->isPlaying()) {
        ASSERT_TRUE(shownInsect(true)) << "nothing to catch at " << now().count() << " s";
        if (!catching) {
            app->wait(Seconds(1.0 / 30));
            continue;
        }
        fish(shownInsect(true));
        app->waitUntil([&] { return view->lineTool().tool->isShown(); }, 3s);
    }
}

INSTANTIATE_TEST_SUITE_P(IdleOrCatching, InsectsAlwaysThereTest, testing::Bool());

// What play waits for in the art: Amanda's reactions end by giving the net back, and an insect that goes says so.
TEST_F(InsectsCompGameTest, TheArtSendsTheEventsThatPlayWaitsFor) {
    const MovieClip& decor = *start(2).ui;
    const auto playsTo = [&](MovieClip& clip, const char* label, const char* event) {
        bool sent = false;
        Owner listening;
        clip.on(event).add(&listening, [&] { sent = true; });
        clip.gotoAndPlay(label);
        return app->waitUntil([&] { return sent; }, 3s);
    };
    for (const char* reaction : {"goodAnswer", "wrongAnswer"}) {
        EXPECT_TRUE(playsTo(decor.child("character"), reaction, "FIRST_FRAME")) << reaction;
    }
    const auto places = dynamic_cast<InsectsCompView&>(*runningGame()->aview).insectsByPlace();
    std::vector<std::string> placed;
    for (const auto& insects : places) std::ranges::copy(insects, std::back_inserter(placed));
    EXPECT_THAT(placed, UnorderedElementsAreArray(ActivityContent::getThemeVocabularyList("insects")));
    for (int zone = 0; zone < std::ssize(places); ++zone) {
        for (const std::string& insect : places.at(zone)) {
            MovieClip& clip = decor.child("zone" + std::to_string(zone + 1) + ".insect_" + insect);
            EXPECT_TRUE(clip.hasLabel("apparition") && clip.hasLabel("stopped")) << insect;
            EXPECT_TRUE(playsTo(clip, "disparition", "complete")) << insect;
        }
    }
}

}  // namespace
}  // namespace kz
