#include "app/activities/mechanics/Spots.h"

#include <gmock/gmock.h>

#include "support/RuntimeTest.h"

namespace kz {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr Span snowArrivals[] = {{500ms, 500ms}, {1500ms, 1500ms}};
constexpr SpotsRules snowSpots{
    .firstArrivals = snowArrivals,
    .stay = {2s, 2s},
    .away = {3s, 3s},
    .refillAfter = 1s,
};

// Places at a level, and a log of their comings and goings.
class SpotsTest : public RuntimeTest {
protected:
    Spots& start(int level, const SpotsRules& rules = snowSpots) {
        spots.emplace(holder, rules, level);
        spots->arrived.add(
            this, [this](int place, bool decoy) { log.push_back("+" + std::to_string(place) + (decoy ? "d" : "")); });
        spots->left.add(this, [this](int place) { log.push_back("-" + std::to_string(place)); });
        spots->start();
        return *spots;
    }

    Owner holder;
    std::optional<Spots> spots;
    std::vector<std::string> log;
};

TEST_F(SpotsTest, AtLevelOneOccupantsComeAndGoOnTheirPlacesTimers) {
    start(1);
    runFor(400ms);
    EXPECT_THAT(log, IsEmpty());
    runFor(200ms);
    EXPECT_THAT(log, ElementsAre("+0"));
    runFor(1000ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1"));
    // The first stays 2 s, is away 3 s, and comes back.
    runFor(1000ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1", "-0"));
    EXPECT_FALSE(spots->takes(0));
    runFor(3s);
    EXPECT_THAT(log, ElementsAre("+0", "+1", "-0", "-1", "+0"));
    EXPECT_TRUE(spots->takes(0));
}

TEST_F(SpotsTest, AFoundOccupantTakesNoMoreFindsUntilTheNextComes) {
    for (const int level : {1, 2}) {
        log.clear();
        start(level);
        runFor(600ms);
        ASSERT_TRUE(spots->takes(0));
        spots->find(0);
        // Still on show while it fades, but brushing it again must not score twice.
        EXPECT_FALSE(spots->takes(0)) << level;
        spots->cleared(0);
        runFor(level == 1 ? 3100ms : 1100ms);
        EXPECT_TRUE(spots->takes(0)) << level;
    }
}

TEST_F(SpotsTest, AtLevelOneAFindStartsTheAbsenceAndCancelsTheLeaving) {
    start(1);
    runFor(600ms);
    spots->find(0);
    runFor(1s);
    spots->cleared(0);
    // It would have left 2 s after it came; now it comes back 3 s after the find has gone.
    runFor(2900ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1", "-1"));
    runFor(200ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1", "-1", "+0"));
}

TEST_F(SpotsTest, AKeptOccupantStaysUntilFoundAndOnePutBackStaysItsWholeTimeAgain) {
    start(1);
    runFor(600ms);
    spots->keep(0);
    runFor(10s);
    EXPECT_THAT(log, testing::Not(testing::Contains("-0")));
    EXPECT_TRUE(spots->takes(0));

    spots->stayAnew(0);
    runFor(1900ms);
    EXPECT_TRUE(spots->takes(0));
    runFor(200ms);
    EXPECT_FALSE(spots->takes(0));
}

TEST_F(SpotsTest, NothingComesOrGoesOnceItsHolderHasEnded) {
    start(1);
    runFor(600ms);
    holder.close();
    runFor(30s);
    EXPECT_THAT(log, ElementsAre("+0"));
}

TEST_F(SpotsTest, FromLevelTwoEveryPlaceIsFilledAtOnceAndStaysUntilFound) {
    start(2);
    EXPECT_THAT(log, ElementsAre("+0", "+1"));
    runFor(30s);
    EXPECT_THAT(log, ElementsAre("+0", "+1"));
    spots->find(1);
    spots->cleared(1);
    runFor(900ms);
    EXPECT_FALSE(spots->takes(1));
    runFor(200ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1", "+1"));
}

TEST_F(SpotsTest, DecoysComeOnlyAtLevelOneAndByTheirOdds) {
    SpotsRules rules = snowSpots;
    rules.decoysIn = 1;
    rules.decoysOf = 3;
    rules.stay = rules.away = {100ms, 100ms};
    for (const int level : {1, 2}) {
        log.clear();
        start(level, rules);
        runFor(level == 1 ? 120s : 1s);
        const auto decoys = std::ranges::count_if(log, [](const std::string& entry) { return entry.ends_with("d"); });
        const auto arrivals = std::ranges::count_if(log, [](const std::string& entry) { return entry[0] == '+'; });
        if (level == 1) {
            EXPECT_GT(decoys, arrivals / 5);
            EXPECT_LT(decoys, arrivals / 2);
        } else {
            EXPECT_EQ(decoys, 0);
        }
    }
}

TEST_F(SpotsTest, TheFirstToComeIsNeverADecoySoThatTheStartShowsOneToFind) {
    SpotsRules rules = snowSpots;
    rules.decoysIn = rules.decoysOf = 1;
    start(1, rules);
    runFor(1600ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1d"));
}

// Where the rules keep one to find, the last of them outstays its time until another has been shown a while, and
// finding it brings the next at once.
TEST_F(SpotsTest, WhereTheRulesKeepOneToFindTheLastStaysUntilAnotherIsShown) {
    constexpr Span apart[] = {{500ms, 500ms}, {4s, 4s}};
    SpotsRules rules = snowSpots;
    rules.firstArrivals = apart;
    rules.keepOneFor = 1s;
    start(1, rules);
    // The first would have left at 2.5 s; the second comes at 4 s, and the first leaves once it has been shown 1 s.
    runFor(4200ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1"));
    runFor(700ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1"));
    runFor(200ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1", "-0"));

    // Found, the last brings another to the empty place in the next frame.
    spots->find(1);
    spots->cleared(1);
    runFor(50ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1", "-0", "+0"));
    EXPECT_TRUE(spots->takes(0));
}

// No decoy comes while none is to find: without an empty place, the find of the last is replaced in its own place.
TEST_F(SpotsTest, WhereTheRulesKeepOneToFindNoDecoyTakesTheLastOnesPlace) {
    SpotsRules rules = snowSpots;
    rules.decoysIn = rules.decoysOf = 1;
    rules.keepOneFor = 1s;
    start(1, rules);
    runFor(1600ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1d"));
    spots->find(0);
    spots->cleared(0);
    runFor(900ms);
    EXPECT_FALSE(spots->takes(0));
    runFor(200ms);
    EXPECT_THAT(log, ElementsAre("+0", "+1d", "+0"));
    EXPECT_FALSE(spots->isDecoy(0));
    // With only decoys beside it, it never leaves.
    runFor(60s);
    EXPECT_THAT(log, testing::Not(testing::Contains("-0")));
    EXPECT_TRUE(spots->takes(0));
}

}  // namespace
}  // namespace kz
