/*
 * Checks the farm game at three depths: the model alone on simulated time, the listening game
 * played through drags in the running app, and the walks of the exploring view. The model tests
 * record arrivals and requested words in two lists and compare their order and timing. The game
 * tests pick an occupant by asking the view whether the barn would take it, drop it there, then
 * read the score, the farmer's label and the occupant's alpha. Random choices are met by waiting
 * for a state with a time limit, not by expecting a particular animal.
 */
#include <gmock/gmock.h>

#include "app/activities/farmAnimals/comp/FarmAnimalsCompController.h"
#include "app/activities/farmAnimals/exp/FarmAnimalsExpView.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/ResolutionTools.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using ResolutionTools::posX;
using testing::Contains;
using testing::Not;

// The yard's spots, without the scene: a child is shown as "child".
class FarmAnimalsCompModelTest : public RuntimeTest {
protected:
    static constexpr const char* child = "child";

    FarmAnimalsCompModel& start(int level) {
        AccountManager::currentActivityLevel = level;
        model = make<FarmAnimalsCompModel>();
        model->places.setPlaces(spots);
        model->places.arrived.add(this,
                                  [this](const std::string& animal, int spot) { shown.emplace_back(animal, spot); });
        // Children go into the same list as animals, so the list keeps the true order of arrivals
        // over all spots.
        model->places.decoyArrived.add(this, [this](int spot) { shown.emplace_back(child, spot); });
        model->newItem.add(this, [this](const std::string& target) { targets.push_back(target); });
        // Must come after the listeners are added: at levels 2 and 3 all five spots are filled
        // during this call, and those arrivals would go unrecorded.
        model->start();
        return *model;
    }

    // The spot is the index into the outer list; at() throws on a number outside 0 to 4.
    [[nodiscard]] const std::vector<std::string>& animalsOf(int spot) const {
        return spots.at(static_cast<std::size_t>(spot));
    }

    // No animal stands in two lists, so a name alone tells its spot. Each list has at least two
    // animals, without which a spot could not avoid showing the same one twice running.
    const std::vector<std::vector<std::string>> spots{{"duck", "owl", "rooster", "frog"},
                                                      {"chick", "hedgehog", "hen"},
                                                      {"fox", "goose"},
                                                      {"cow", "pig"},
                                                      {"bull", "horse"}};
    Ref<FarmAnimalsCompModel> model;
    std::vector<std::pair<std::string, int>> shown;
    std::vector<std::string> targets;
};

TEST_F(FarmAnimalsCompModelTest, AtLevelOneEachSpotShowsItsOwnAnimalsNeverTheSameTwiceRunningAndChildrenBetween) {
    start(1);
    runFor(300s);
    std::array<std::string, 5> last;
    int children = 0;
    for (const auto& [animal, spot] : shown) {
        if (animal == child) {
            ++children;
            // A child leaves the remembered animal as it is, so duck, child, duck on one spot
            // still counts as twice running.
            continue;
        }
        EXPECT_THAT(animalsOf(spot), Contains(animal));
        EXPECT_NE(animal, last.at(static_cast<std::size_t>(spot))) << "twice running on spot " << spot;
        last[static_cast<std::size_t>(spot)] = animal;
    }
    // Some 5 × 300 s / (4 s + 2.5 s) occupants, about one in two a child.
    EXPECT_GT(shown.size(), 200U);
    // With 230 occupants this accepts 126.5 children give or take 23, that is 45 to 65 percent of
    // them.
    EXPECT_NEAR(children, 0.55 * static_cast<double>(shown.size()), 0.1 * static_cast<double>(shown.size()));
}

TEST_F(FarmAnimalsCompModelTest, AnAnimalTakenIsReplacedOnItsSpotASecondLaterAndThenAnotherIsAskedFor) {
    for (const int level : {2, 3}) {
        shown.clear();
        targets.clear();
        start(level);
        ASSERT_EQ(shown.size(), 5U);
        for (int spot = 0; spot < 5; ++spot) EXPECT_EQ(shown[static_cast<std::size_t>(spot)].second, spot);
        EXPECT_TRUE(targets.empty());
        runFor(600ms);
        ASSERT_EQ(targets.size(), 1U);
        for (int round = 0; round < 10; ++round) {
            const std::string found = targets.back();
            // The list also holds animals of earlier rounds, but the first match will do, since an
            // animal only ever appears on its one spot.
            const auto spot = std::ranges::find(shown, found, &std::pair<std::string, int>::first)->second;
            model->taken(spot);
            runFor(900ms);
            // In round 0 one word has been asked so far; 900 ms after the animal is taken there is
            // still one, and by 1600 ms the newcomer has arrived and the second word is out.
            EXPECT_EQ(targets.size(), round + 1U) << "nothing is asked while a spot is empty";
            runFor(700ms);
            EXPECT_EQ(shown.back().second, spot);
            EXPECT_NE(shown.back().first, found);
            ASSERT_EQ(targets.size(), round + 2U);
            EXPECT_NE(targets.back(), found);
        }
        model->close();
    }
}

// The whole listening game, with its scene.
class FarmAnimalsCompGameTest : public AppTest {
protected:
    FarmAnimalsCompView& start(int level) {
        startGame(launch({.machine = {.edition = "english"}}), "farmAnimals", "comp", level);
        view = runningGame()->aview.as<FarmAnimalsCompView>();
        return *view;
    }

    // An occupant that can be dragged now, and that the barn takes or not.
    [[nodiscard]] Ref<DisplayObject> occupant(bool taken) const {
        for (const auto& thing : view->things) {
            if (view->fits(*thing, *view->zones.front()) == taken) return thing;
        }
        // Null means that nothing suitable is out at the moment, so callers poll this until it
        // finds one.
        return nullptr;
    }

    void dropOnBarn(const Ref<DisplayObject>& thing) {
        // A failed ASSERT here leaves only this helper; the calling test carries on with its own
        // checks.
        ASSERT_TRUE(app->grab(thing));
        app->glideTo(view->zones.front()->stageBounds().center(), 400ms);
        EXPECT_TRUE(view->ui->child("barn").visible) << "the doors open for it";
        app->release();
        app->wait(0s);
    }

    [[nodiscard]] static const ActivitySummary& summary() {
        return *AccountManager::currentAccountSelected->currentActivitySummary;
    }

    Ref<FarmAnimalsCompView> view;
};

TEST_F(FarmAnimalsCompGameTest, TheBarnSendsBackAnAnimalNotAskedForAsAMistakeAndTakesInTheOneAsked) {
    start(2);
    // Before a word is asked there is no wrong choice to speak of, so both conditions have to hold
    // together.
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty() && occupant(false); }));
    const Ref<DisplayObject> wrong = occupant(false);
    const Point home = wrong->position();
    const std::string target = view->target();
    dropOnBarn(wrong);
    EXPECT_EQ(wrong->position(), home);
    EXPECT_TRUE(wrong->isShown());
    EXPECT_EQ(view->target(), target);
    EXPECT_EQ(summary().errors(), 1);
    EXPECT_EQ(view->ui->child("char").currentLabel(), "wrongAnswer");

    const Ref<DisplayObject> right = occupant(true);
    dropOnBarn(right);
    EXPECT_EQ(summary().goodAnswers(), 1);
    EXPECT_THAT(view->things, Not(Contains(right))) << "it cannot be taken again on its way in";
    app->wait(600ms);
    EXPECT_EQ(right->alpha, 0);
    // Its spot has another animal a second after the drop, and the next word half a second later.
    ASSERT_TRUE(app->waitUntil([&] { return view->target() != target && right->alpha == 1; }, 2s));
}

TEST_F(FarmAnimalsCompGameTest, AtLevelOneAChildPutIntoTheBarnIsSentAwayWithoutAGoodAnswer) {
    start(1);
    ASSERT_TRUE(app->waitUntil([&] { return occupant(false) != nullptr; }, 30s));
    const Ref<DisplayObject> child = occupant(false);
    dropOnBarn(child);
    EXPECT_EQ(view->ui->child("char").currentLabel(), "wrongAnswer");
    // Unlike a wrong animal at level 2, which returns to its place and costs an error, the child
    // is gone from the draggable things and neither count moves.
    EXPECT_THAT(view->things, Not(Contains(child)));
    app->wait(600ms);
    EXPECT_EQ(child->alpha, 0);
    EXPECT_EQ(summary().goodAnswers(), 0);
    EXPECT_EQ(summary().errors(), 0);
}

// A drag that a pause cuts off gives the occupant its time back: it leaves, and its spot gets another.
TEST_F(FarmAnimalsCompGameTest, AtLevelOneAnOccupantHeldWhenTheGamePausesStillLeavesInTime) {
    start(1);
    ASSERT_TRUE(app->waitUntil([&] { return !view->things.empty(); }, 10s));
    const Ref<DisplayObject> held = view->things.front();
    ASSERT_TRUE(app->grab(held));
    app->wait(6s);
    EXPECT_EQ(held->alpha, 1) << "it stays while held";
    app->setActive(false);
    app->wait(1s);
    app->setActive(true);
    // The finger is lifted only after the game resumes, so it is the pause and not the release
    // that has to end the drag.
    app->release();
    // Waiting for 0 has to come first: the held occupant is still at alpha 1, so the next wait
    // would pass at once. That one works on the same object because it is shown again for the
    // spot's next occupant.
    ASSERT_TRUE(app->waitUntil([&] { return held->alpha == 0; }, 6s));
    ASSERT_TRUE(app->waitUntil([&] { return held->alpha == 1; }, 4s));
}

// A walk cut short by the next animal still brings that one to its place: no drift, however many are cut short.
class FarmAnimalsExpTest : public AppTest {};

TEST_F(FarmAnimalsExpTest, EveryAnimalArrivesAtItsPlaceThoughTheWalkBeforeWasCutShort) {
    startGame(launch({.machine = {.edition = "english"}}), "farmAnimals", "exp", 1);
    auto& view = dynamic_cast<FarmAnimalsExpView&>(*runningGame()->aview);
    const MovieClip& lane = view.ui->child("animalContainer");
    // Adds the lane's own offset to the animal's place within it, so the sum is right whichever of
    // the two has moved.
    const auto placeOf = [&](const std::string& key) { return lane.child(key).x + lane.x; };
    ASSERT_TRUE(app->waitUntil([&] { return !view.target().empty(); }));
    app->wait(1600ms);
    EXPECT_NEAR(placeOf(view.target()), posX(640), 1) << "the first walk, of 660, from 1300";
    for (const char* cut : {"cow", "pig", "duck"}) {
        view.updateNewItem(cut);
        // Half a second is too short for a walk to finish, so three walks in a row are cut; any
        // drift they left would add up and show in the horse's final place.
        app->wait(500ms);
    }
    view.updateNewItem("horse");
    // The walk is the farmer's second frame, the rest his first.
    const MovieClip& farmer = view.ui->child("character");
    EXPECT_EQ(farmer.currentLabel(), "walk");
    app->wait(2100ms);
    EXPECT_NEAR(placeOf("horse"), posX(640), 1);
    EXPECT_EQ(farmer.currentLabel(), "idle");
}

}  // namespace
}  // namespace kz
