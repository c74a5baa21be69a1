#include "app/activities/arcticAnimals/comp/ArcticAnimalsCompController.h"

#include <gmock/gmock.h>

#include "app/model/account/AccountManager.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Not;

// The zones of the snowfield, and a log of the animals that come into them and leave.
class ArcticAnimalsCompModelTest : public RuntimeTest {
protected:
    ArcticAnimalsCompModel& start(int level) {
        AccountManager::currentActivityLevel = level;
        model = make<ArcticAnimalsCompModel>();
        model->places.setPlaces(zones);
        // Logged from 1.
        model->places.arrived.add(this, [this](const std::string& animal, int zone) {
            EXPECT_EQ(model->places.placeOf(animal), zone) << animal;
            log.push_back("+" + std::to_string(zone + 1));
        });
        model->places.left.add(this,
                               [this](const std::string&, int zone) { log.push_back("-" + std::to_string(zone + 1)); });
        model->newItem.add(this, [this](const std::string& target) { targets.push_back(target); });
        model->start();
        return *model;
    }

    // Zones of four and three, as in the scene.
    const std::vector<std::vector<std::string>> zones{
        {"a1", "a2", "a3", "a4"}, {"b1", "b2", "b3"}, {"c1", "c2", "c3"}, {"d1", "d2", "d3"}};
    Ref<ArcticAnimalsCompModel> model;
    std::vector<std::string> log;
    std::vector<std::string> targets;
};

TEST_F(ArcticAnimalsCompModelTest, AtLevelOneTheZonesFillOnTheirOwnTimesAndEmptyAgain) {
    start(1);
    runFor(400ms);
    EXPECT_THAT(log, IsEmpty());
    runFor(1200ms);
    EXPECT_THAT(log, ElementsAre("+1", "+2"));
    // The first animal stays at most 5.8 s.
    runFor(4800ms);
    EXPECT_THAT(log, testing::IsSupersetOf({"+1", "+2", "-1", "+3"}));
    EXPECT_EQ(std::ranges::count(log, "+4"), 0);
    runFor(6s);
    EXPECT_EQ(std::ranges::count(log, "+4"), 1);
    // What has left is off the stage, so it can never be asked for.
    const auto count = [this](char sign) {
        return std::ranges::count_if(log, [sign](const std::string& entry) { return entry[0] == sign; });
    };
    EXPECT_EQ(std::ssize(model->onStage()), count('+') - count('-'));
}

TEST_F(ArcticAnimalsCompModelTest, FromLevelTwoEveryZoneHoldsItsAnimalUntilItIsFound) {
    start(2);
    EXPECT_THAT(log, ElementsAre("+1", "+2", "+3", "+4"));
    runFor(60s);
    EXPECT_EQ(log.size(), 4u);

    for (int round = 0; round < 12; ++round) {
        model->setNewItem();
        const std::string found = targets.back();
        ASSERT_THAT(model->onStage(), testing::Contains(found));
        model->removeAnimal(found);
        // The next target comes before the zone is filled again, and is never the animal just found.
        model->setNewItem();
        EXPECT_NE(targets.back(), found);
        EXPECT_EQ(model->onStage().size(), 3u);
        runFor(900ms);
        EXPECT_EQ(model->onStage().size(), 3u);
        runFor(200ms);
        EXPECT_EQ(model->onStage().size(), 4u);
        EXPECT_EQ(log.back(), "+" + std::to_string(model->places.placeOf(found) + 1));
    }
}

TEST_F(ArcticAnimalsCompModelTest, AtLevelOneAFoundAnimalsZoneStaysEmptyForAWhile) {
    start(1);
    runFor(600ms);
    ASSERT_EQ(model->onStage().size(), 1u);
    model->removeAnimal(model->onStage().front());
    // The zone no longer sends it away, and brings the next one 3 s to 18 s later.
    runFor(2900ms);
    EXPECT_THAT(log, Not(testing::Contains("-1")));
    EXPECT_EQ(std::ranges::count(log, "+1"), 1);
    Seconds waited = 2900ms;
    while (std::ranges::count(log, "+1") == 1 && waited < 18100ms) {
        runFor(100ms);
        waited += 100ms;
    }
    EXPECT_EQ(std::ranges::count(log, "+1"), 2);
}

TEST_F(ArcticAnimalsCompModelTest, WithNoAnimalOnShowTheLevelOneTargetIsEmpty) {
    start(1);
    model->setNewItem();
    EXPECT_THAT(targets, ElementsAre(""));
}

}  // namespace
}  // namespace kz
