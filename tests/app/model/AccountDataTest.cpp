/*
 * Plays through the life of one child profile and checks the scores, play time and pet state that
 * come out of it. The fixture starts the app and opens a profile for each test, whose id is "0".
 * answer() launches an activity and scores words in it, and play() also finishes it, so the
 * difference between the two is an abandoned game. The activity choice lives in static fields of
 * AccountManager, which must be set before launchActivity().
 */
#include "app/model/account/AccountManager.h"
#include "support/DataTest.h"

namespace kz {
namespace {

class AccountDataTest : public DataTest {
protected:
    AccountDataTest() {
        start();
        AccountManager::startUsingAccount(AccountManager::createAccount("Ana", "001"));
    }

    static void answer(const std::string& theme, const std::string& type, int level, int goodAnswers) {
        AccountManager::initCurrentThemeSelected(theme);
        AccountManager::currentActivityType = type;
        AccountManager::currentActivityLevel = level;
        AccountManager::launchActivity();
        AccountManager::setCurrentWord("red");
        for (int count = 0; count < goodAnswers; ++count) AccountManager::incrementWordValidScore();
    }
    static void play(const std::string& theme, const std::string& type, int level, int goodAnswers) {
        answer(theme, type, level, goodAnswers);
        AccountManager::finishActivity();
    }
    // Looks the account up anew on each call, so a test can go on using it after restart() without
    // keeping an old pointer.
    static AccountData& child() { return *AccountManager::getAccount("0"); }
    static MyKivoData& pet() { return child().myKivoData; }
};

// The rows share one profile and build on each other, so their order matters. The number of
// answers needed depends on the activity: 9 give three stars in time-comp-2, while 17 give only
// two in colors-comp-1. The chilis add up to 6 + 24 + 16 + 6 + 0 + 8 + 12 = 72.
TEST_F(AccountDataTest, AnswersBecomeStarsAndChilis) {
    const struct {
        const char *theme, *type;
        int level, good, stars, chilis;
    } cases[] = {
        {"colors", "comp", 1, 17, 2, 6}, {"colors", "comp", 3, 18, 3, 24}, {"time", "comp", 2, 9, 3, 16},
        {"time", "exp", 1, 9, 2, 6},     {"city", "exp", 1, 1, 0, 0},      {"city", "exp", 2, 2, 1, 8},
        {"colors", "comp", 3, 3, 3, 12},  // a weaker replay keeps the stars and earns its own chilis
    };
    for (const auto& one : cases) {
        const int before = pet().chiliCounter;
        play(one.theme, one.type, one.level, one.good);
        EXPECT_EQ(child().getActivityStarScore(one.theme, one.type, one.level), one.stars) << one.theme << one.good;
        EXPECT_EQ(pet().chiliCounter - before, one.chilis) << one.theme << one.good;
    }
    EXPECT_EQ(child().getTotalChiliScore(), 72);
    // Colors holds 2 + 3 = 5 stars by now. 27 fits 5 out of 18, which is 27.8 percent with the
    // fraction dropped.
    EXPECT_EQ(child().getThemeStarScorePercent("colors"), 27);
    EXPECT_EQ(pet().hunger, 66);
}

TEST_F(AccountDataTest, AWordIsLearntInFinishedGamesAboveLevelOne) {
    play("colors", "comp", 1, 5);
    // This game is left unfinished. If its five answers leaked into the next game, or the five of
    // level 1 counted, the total below would no longer be 0.
    answer("colors", "comp", 3, 5);
    play("colors", "comp", 2, 1);
    EXPECT_EQ(child().getTotalValidatedWords(), 0);
    EXPECT_FALSE(child().activitySummaries.contains("colors-comp-3"));
    // One answer at level 2 was not enough; this further one, in another activity of the same
    // theme, completes the word.
    play("colors", "exp", 3, 1);
    EXPECT_EQ(child().getTotalValidatedWords(), 1);
}

TEST_F(AccountDataTest, OnlyActiveTimeWithTheProfileOpenIsPlayTime) {
    runFor(10s);
    setActive(false);
    // The stretches that must not count are far longer than those that must, so a single one
    // counted by mistake would give 115 instead of 10 + 5 = 15.
    runFor(100s);
    setActive(true);
    runFor(5s);
    setActive(false);
    runFor(100s);
    AccountManager::stopUsingAccount();
    setActive(true);
    runFor(100s);
    setActive(false);
    EXPECT_EQ(child().totalPlaytime, 15);
}

TEST_F(AccountDataTest, EachUseOfAProfileHasItsOwnPetSession) {
    pet().increaseHungerLevel(35);
    pet().givePotion("potionLowPitch", 10);
    restart();
    AccountManager::startUsingAccount("0");
    pet().increaseHungerLevel(5);
    const auto& sessions = child().myKivoSessionSummaries;
    ASSERT_EQ(sessions.size(), 2U);
    // The chilis spent are 35 for food and 10 for the potion. Hunger stops at its ceiling: 80 + 35
    // would be 115, but 100 is recorded.
    EXPECT_EQ(std::tuple(sessions[0].chiliSpent, sessions[0].potionBought, sessions[0].hunger), std::tuple(45, 1, 100));
    EXPECT_EQ(std::tuple(sessions[1].chiliSpent, sessions[1].isFinished), std::tuple(5, false));
}

TEST_F(AccountDataTest, ThePetMissesOnlyAChildWhoIsAway) {
    machine.clock().advance(7 * 24h);
    EXPECT_EQ(pet().getMood(), "normal");
    AccountManager::stopUsingAccount();
    // The clock now stands before the moment the profile was closed, and this negative absence
    // must change nothing. The three days added next leave it two days past the closing.
    machine.clock().advance(-24h);
    EXPECT_EQ(pet().getMood(), "normal");
    EXPECT_EQ(pet().hunger, 80) << "the clock was set back";
    machine.clock().advance(3 * 24h);
    EXPECT_EQ(pet().getMood(), "sad");
    EXPECT_NEAR(pet().social, 27.995, 0.001);
}

TEST_F(AccountDataTest, ThePetGrowsAndSleeps) {
    // Each limit is tried from both sides or exactly on it: 159 is still an egg and 160 is not.
    // The loop leaves xp at 2000, so the pet is an adult in the steps that follow.
    for (const auto& [xp, stage] :
         std::map<int, std::string>{{159, "babyEgg"}, {160, "baby"}, {999, "baby"}, {1000, "teen"}, {2000, "adult"}}) {
        pet().xp = xp;
        EXPECT_EQ(pet().getStage(), stage) << xp;
    }
    pet().addNewEvolutionTime(42);
    EXPECT_THAT(pet().evolutionTime, testing::ElementsAre(0, 0, 0, 42));

    pet().updateLastVisit();
    // Exactly three hours after the last visit the pet is still awake; one second more puts it to
    // sleep. An egg, with xp at 0, does not sleep however long the absence.
    machine.clock().advance(3h);
    EXPECT_FALSE(pet().isSleeping());
    machine.clock().advance(1s);
    EXPECT_TRUE(pet().isSleeping());
    pet().xp = 0;
    EXPECT_FALSE(pet().isSleeping());
}

}  // namespace
}  // namespace kz
