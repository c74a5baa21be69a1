#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/numbers020/comp/Numbers020CompModel.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "window/VirtualMicrophone.h"
#include "window/VirtualScreen.h"
#include "window/WindowDriver.h"

namespace kz {
namespace {

constexpr Size windowSize{1334, 750};

// From the onboarding to every part of the app. Only the headless platform has a voice for the speaking game.
void firstDay(Driver& driver, const std::string& edition, Skill speaking) {
    EXPECT_NE(Driver::screen(), "HomeView");
    startGame(driver, "fruits", "comp", 2);
    EXPECT_EQ(play(driver, Skill::perfect).stars, 3);
    startGame(driver, "colors", "exp", 1);
    EXPECT_EQ(play(driver, speaking, 15s).good > 0, speaking == Skill::perfect);
    for (const std::string place : {"flashcards", "book", "pet", "quiz", "parents", "home"}) {
        if (place == "quiz" && edition != "english") continue;
        openPlace(driver, place, "fruits");
        driver.wait(3s);
    }
}

void nextDay(Driver& driver) {
    EXPECT_EQ(Driver::screen(), "HomeView");
    openPlace(driver, "activities", "fruits");
    ASSERT_EQ(AccountManager::getAccountDataList().size(), 1U);
    const auto child = AccountManager::currentAccountSelected;
    EXPECT_EQ(child->username, "Lea");
    EXPECT_EQ(child->getThemeStarScore("fruits"), 3);
    EXPECT_EQ(child->myKivoData.chiliCounter, 50 + 16);
}

// The app starts only once in a process, so the run before a restart takes place in a child.
void inEarlierProcess(const std::function<void()>& run) {
    ASSERT_EXIT(
        {
            run();
            const testing::TestResult& result = *testing::UnitTest::GetInstance()->current_test_info()->result();
            for (int part = 0; part < result.total_part_count(); ++part) std::cerr << result.GetTestPartResult(part);
            std::_Exit(result.Failed());
        },
        testing::ExitedWithCode(0), "");
}

struct Build {
    std::string edition;
    Os os;
    std::string mode;
};

void PrintTo(const Build& build, std::ostream* out) {
    *out << build.edition << (build.os == Os::ios ? "_ios" : "_android");
}

class JourneyTest : public AppTest, public testing::WithParamInterface<Build> {
protected:
    void TearDown() override {
        AppTest::TearDown();
        app.reset();
    }

    const QTemporaryDir home;
};

TEST_P(JourneyTest, ANewFamilyFindsEverythingKeptTheNextDay) {
    const auto& [edition, os, mode] = GetParam();
    DriveOptions options{{.edition = edition, .os = os, .dataHome = home.path().toStdString()}, mode};
    ASSERT_NO_FATAL_FAILURE(inEarlierProcess([&] {
        firstDay(launch(options), options.machine.edition, Skill::perfect);
        Runtime::current().exit();
        app->wait(0s);
        TearDown();
    }));
    options.machine.startTime += 24h;
    nextDay(launch(options));
}

INSTANTIATE_TEST_SUITE_P(Every, JourneyTest,
                         testing::Values(Build{"spanish", Os::ios, "app-store"}, Build{"english", Os::ios, "ad-hoc"},
                                         Build{"french", Os::android, "debug"}),
                         testing::PrintToStringParamName());

class WindowJourneyTest : public testing::Test {
protected:
    const VirtualScreen screen{windowSize};
    const VirtualMicrophone microphone;
};

TEST_F(WindowJourneyTest, ANewFamilyFindsEverythingKeptAfterClosingTheWindow) {
    ASSERT_NO_FATAL_FAILURE(inEarlierProcess([] {
        WindowDriver::run("english", windowSize,
                          [](Driver& driver, WindowDriver&) { firstDay(driver, "english", Skill::idle); });
    }));
    WindowDriver::run("english", windowSize, [this](Driver& driver, WindowDriver& desk) {
        nextDay(driver);
        desk.realTime = true;
        EXPECT_TRUE(driver.waitUntil([this] { return screen.colorAt(20, 20) != screen.colorAt(20, 730); }));
    });
}

// A woman says a number in Spanish. True if the game takes it as a good answer.
bool isAccepted(Driver& driver, ExpView& game, int number) {
    const QTemporaryDir folder;
    const QString recording = QString("/usr/share/asterisk/sounds/es_MX_f_Allison/digits/%1.g722").arg(number);
    const QString wave = folder.filePath("number.wav");
    EXPECT_EQ(QProcess::execute("ffmpeg", {"-nostdin", "-v", "error", "-f", "g722", "-i", recording, wave}), 0);

    SoundToolView& button = *game.soundTool;
    // The first tap may only send the tutorial away.
    for (int taps = 0; taps < 3 && button.state() != "listening"; ++taps) {
        driver.waitUntil([&] { return button.takesTaps(); });
        driver.tap(button.stageBounds().center());
        driver.wait(200ms);
    }
    VirtualMicrophone::say(wave.toStdString());
    EXPECT_TRUE(driver.waitUntil([&] { return button.state() == "good" || button.state() == "wrong"; }, 15s));
    const bool accepted = button.state() == "good";
    driver.wait(1500ms);
    return accepted;
}

TEST_F(WindowJourneyTest, AHumanVoiceEarnsAGoodAnswerForTheRightWordOnly) {
    WindowDriver::run("spanish", windowSize, [](Driver& driver, WindowDriver& desk) {
        startGame(driver, "numbers020", "exp", 2);
        desk.realTime = true;
        auto& game = dynamic_cast<ExpView&>(*runningGame()->aview);
        std::set<std::string> missed;
        // The game asks for a number until it is said or skipped.
        const auto asked = [&] {
            driver.waitUntil([&] { return !game.target().empty() && !missed.contains(game.target()); },
                             Constants::DELAY_BEFORE_SKIPPING_ITEM + 5s);
            return Numbers020CompModel::getIntFromString(game.target());
        };
        EXPECT_FALSE(isAccepted(driver, game, asked() < 10 ? 19 : 4));
        // A few of this speaker's numbers are not recognised ("seis" among them), and sound runs in real time, so a
        // busy machine may drop some of it: a number that was missed is left until the game asks for another.
        bool heard = false;
        for (int tries = 0; tries < 4 && !heard; ++tries) {
            const int number = asked();
            const std::string key = game.target();
            heard = isAccepted(driver, game, number);
            if (!heard) missed.insert(key);
        }
        EXPECT_TRUE(heard) << "missed " << testing::PrintToString(missed);
        EXPECT_EQ(AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(), 1);
    });
}

}  // namespace
}  // namespace kz
