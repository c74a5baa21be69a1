#include <gmock/gmock.h>

#include "app/activities/forestAnimals/comp/ForestAnimalsCompController.h"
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

// The animals of the clearing's places, without the scene.
class ForestAnimalsCompModelTest : public RuntimeTest {
protected:
    ForestAnimalsCompModel& start(int level) {
        AccountManager::currentActivityLevel = level;
        model = make<ForestAnimalsCompModel>();
        model->places.setPlaces(places);
        model->places.arrived.add(this, [this](const std::string& animal, int zone) {
            EXPECT_EQ(model->places.placeOf(animal), zone);
            shown.push_back(animal);
            zones.push_back(zone);
        });
        model->newItem.add(this, [this](const std::string& target) { targets.push_back(target); });
        model->start();
        return *model;
    }

    // Places of three and four, as in the scene.
    const std::vector<std::vector<std::string>> places{
        {"a1", "a2", "a3"}, {"b1", "b2", "b3", "b4"}, {"c1", "c2", "c3", "c4"}, {"d1", "d2", "d3", "d4"}};
    Ref<ForestAnimalsCompModel> model;
    std::vector<std::string> shown, targets;
    std::vector<int> zones;
};

TEST_F(ForestAnimalsCompModelTest, AFreedAnimalsPlaceShowsAnotherASecondLaterAndTargetsAreAmongThoseShown) {
    for (const int level : {2, 3}) {
        shown.clear();
        zones.clear();
        targets.clear();
        start(level);
        EXPECT_THAT(zones, UnorderedElementsAreArray({0, 1, 2, 3}));
        for (int round = 0; round < 12; ++round) {
            model->setNewItem();
            ASSERT_EQ(targets.size(), round + 1U);
            const std::string freed = targets.back();
            EXPECT_THAT(model->animalsOnStage(), Contains(freed));
            const auto before = shown.size();
            model->removeAnimal(freed);
            // Told twice, as a late fade might, it schedules no second animal.
            model->removeAnimal(freed);
            EXPECT_EQ(model->animalsOnStage().size(), 3U);
            runFor(900ms);
            EXPECT_EQ(shown.size(), before);
            runFor(200ms);
            ASSERT_EQ(shown.size(), before + 1);
            EXPECT_EQ(zones.back(), model->places.placeOf(freed));
            runFor(2s);
            EXPECT_EQ(shown.size(), before + 1);
        }
    }
}

TEST_F(ForestAnimalsCompModelTest, AtLevelOneAFreedAnimalIsNotReplacedAndATargetNeedsAnAnimalShown) {
    AccountManager::setCurrentWord("c2");
    start(1);
    model->setNewItem();
    EXPECT_THAT(targets, IsEmpty());
    EXPECT_EQ(AccountManager::currentWord, "c2");
    // The place in front shows its animal half a second in, the next one a second later.
    runFor(600ms);
    ASSERT_EQ(zones, std::vector<int>{0});
    model->setNewItem();
    EXPECT_EQ(targets, shown);
    model->removeAnimal(shown.front());
    EXPECT_THAT(model->animalsOnStage(), IsEmpty());
    // The place goes on with its own time: it stays empty for at least four seconds.
    runFor(3s);
    EXPECT_EQ(std::ranges::count(zones, 0), 1);
    EXPECT_EQ(std::ranges::count(zones, 1), 1);
}

// The whole game, with its scene.
class ForestAnimalsCompGameTest : public AppTest {
protected:
    ForestAnimalsCompView& start(int level) {
        startGame(launch({.machine = {.edition = "spanish"}}), "forestAnimals", "comp", level);
        view = runningGame()->aview.as<ForestAnimalsCompView>();
        view->wrongAnswer.add(&counting, [this] { ++wrongs; });
        return *view;
    }

    // A place whose animal a swipe would pick, and whose freeing would be good or not.
    [[nodiscard]] int placeWith(bool wanted) const {
        for (int zone = 0; zone < view->placeCount(); ++zone) {
            const MovieClip* animal = view->pickable(zone);
            if (animal && view->isWanted(*animal) == wanted) return zone;
        }
        return -1;
    }

    [[nodiscard]] Point middleOf(int zone) const { return view->plane(zone).child("hit").stageBounds().center(); }

    void swipe(Point from, Point to) {
        app->drag(from, to, 150ms);
        app->wait(0s);
    }

    // Across the middle of the place, from inside it.
    void swipeAcross(int zone) {
        const Rect place = view->plane(zone).child("hit").stageBounds();
        swipe(place.center() - Point{place.width / 3, 0}, place.center() + Point{place.width / 3, 0});
    }

    [[nodiscard]] int goodAnswers() const {
        return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers();
    }

    // A freed animal runs off for a second, still in sight: swiping it again neither scores nor counts as wrong.
    void expectFreedAnimalNotPickedAgain(int level) {
        start(level);
        ASSERT_TRUE(app->waitUntil([&] { return placeWith(true) >= 0; }, 20s));
        const int zone = placeWith(true);
        const Ref<MovieClip> animal = view->pickable(zone);
        swipeAcross(zone);
        app->wait(300ms);
        EXPECT_EQ(goodAnswers(), 1);
        EXPECT_TRUE(animal->isShown());
        EXPECT_EQ(view->pickable(zone), nullptr);
        swipeAcross(zone);
        app->wait(1500ms);
        EXPECT_EQ(goodAnswers(), 1);
        EXPECT_EQ(wrongs, 0);
        EXPECT_FALSE(animal->isShown());
    }

    Ref<ForestAnimalsCompView> view;
    int wrongs = 0;
    Owner counting;
};

TEST_F(ForestAnimalsCompGameTest, AFreedAnimalIsNotPickedByLaterSwipesAtLevelOne) {
    expectFreedAnimalNotPickedAgain(1);
}

TEST_F(ForestAnimalsCompGameTest, AFreedAnimalIsNotJudgedAgainAtLevelTwo) {
    expectFreedAnimalNotPickedAgain(2);
}

TEST_F(ForestAnimalsCompGameTest, OnlyTheFirstPlaceCrossedByAQuickSwipeIsJudged) {
    start(2);
    ASSERT_TRUE(app->waitUntil([&] { return placeWith(true) >= 0 && placeWith(false) >= 0; }));
    const int wanted = placeWith(true);
    const int other = placeWith(false);
    const std::string target = view->target();

    // From the other animal to the one asked for: the other is judged, and the word stays.
    swipe(middleOf(other), middleOf(wanted));
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(goodAnswers(), 0);
    EXPECT_EQ(view->target(), target);

    // A press held too long ends at its first move, whatever it crosses then.
    const Point outside = view->plane(0).child("hit").stageBounds().topLeft() - Point{20, 20};
    app->glideTo(outside, 0s);
    app->press();
    app->wait(600ms);
    app->glideTo(middleOf(wanted), 150ms);
    app->release();
    // And one that crosses no place judges nothing.
    swipe(outside, outside + Point{0, 10});
    app->wait(300ms);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(goodAnswers(), 0);

    swipe(middleOf(wanted), middleOf(other));
    app->wait(300ms);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(goodAnswers(), 1);
}

TEST_F(ForestAnimalsCompGameTest, AtLevelOneAFreeAnimalSwipedIsWrongAndStays) {
    start(1);
    ASSERT_TRUE(app->waitUntil([&] { return placeWith(false) >= 0; }, 30s));
    const int zone = placeWith(false);
    const Ref<MovieClip> animal = view->pickable(zone);
    swipeAcross(zone);
    EXPECT_EQ(wrongs, 1);
    EXPECT_EQ(goodAnswers(), 0);
    EXPECT_EQ(view->pickable(zone), animal);
}

// What play waits for in the art: an animal that ran free stands as at rest when it is shown again, since only its
// trap is reset then.
TEST_F(ForestAnimalsCompGameTest, EveryAnimalRunningFreeEndsInItsRestingPose) {
    start(2);
    // The pose of what is drawn of the animal, its trap aside.
    const auto pose = [](const MovieClip& animal) {
        std::vector<std::array<double, 6>> parts;
        for (const auto& part : animal.children()) {
            if (part->name == "trap") continue;
            parts.push_back({part->x, part->y, part->scaleX, part->scaleY, part->rotation, part->alpha});
        }
        return parts;
    };
    const auto places = view->animalsByPlace();
    std::vector<std::string> placed;
    for (const auto& animals : places) std::ranges::copy(animals, std::back_inserter(placed));
    EXPECT_THAT(placed, UnorderedElementsAreArray(ActivityContent::getThemeVocabularyList("forestAnimals")));
    for (int zone = 0; zone < std::ssize(places); ++zone) {
        for (const std::string& key : places.at(zone)) {
            SCOPED_TRACE(key);
            MovieClip& animal = view->plane(zone).child(key);
            MovieClip& trap = animal.child("trap");
            animal.gotoAndStop(1);
            const auto resting = pose(animal);
            ASSERT_TRUE(animal.hasLabel(key + "Free"));
            animal.gotoAndPlay(key + "Free");
            trap.gotoAndPlay(2);
            app->wait(3s);
            EXPECT_FALSE(animal.isPlaying());
            EXPECT_EQ(pose(animal), resting);
        }
    }
}

}  // namespace
}  // namespace kz
