#include <fstream>
#include <set>

#include "app/activities/ActivityController.h"
#include "app/activities/numbers020/comp/Numbers020CompModel.h"
#include "app/activities/speaking/ExpView.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/controller/MicrophoneManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/sound/AudioFilter.h"
#include "players/Players.h"
#include "support/AppTest.h"
#include "support/Folders.h"
#include "window/VirtualMicrophone.h"
#include "window/VirtualScreen.h"
#include "window/VirtualSpeakers.h"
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

    const TestFolder home;
};

TEST_P(JourneyTest, ANewFamilyFindsEverythingKeptTheNextDay) {
    const auto& [edition, os, mode] = GetParam();
    DriveOptions options{{.edition = edition, .os = os, .dataHome = home.path()}, mode};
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

// The earlier process finds the parent's servers in what it inherits.
class WindowJourneyTest : public testing::Test {
protected:
    const std::optional<VirtualScreen> screen =
        isEarlierProcess() ? std::nullopt : std::optional<VirtualScreen>(std::in_place, windowSize);
    const std::optional<VirtualMicrophone> microphone =
        isEarlierProcess() ? std::nullopt : std::optional<VirtualMicrophone>(std::in_place);
};

TEST_F(WindowJourneyTest, ANewFamilyFindsEverythingKeptAfterClosingTheWindow) {
    ASSERT_NO_FATAL_FAILURE(inEarlierProcess([] {
        WindowDriver::run("english", windowSize,
                          [](Driver& driver, WindowDriver&) { firstDay(driver, "english", Skill::idle); });
    }));
    WindowDriver::run("english", windowSize, [this](Driver& driver, WindowDriver& desk) {
        nextDay(driver);
        desk.realTime = true;
        EXPECT_TRUE(driver.waitUntil([this] { return screen->colorAt(20, 20) != screen->colorAt(20, 730); }));
    });
}

using Recordings = std::map<std::string, std::filesystem::path>;

// The words of a theme that people say in the recordings installed for the tests, by key.
Recordings humanVoices(const std::string& edition, const std::string& theme) {
    Recordings found;
    std::ifstream list(sourceFolder() / "tools/bench/recordings.txt");
    std::filesystem::path folder;
    for (std::string line; std::getline(list, line);) {
        std::istringstream fields(line);
        std::string first;
        std::string second;
        std::string third;
        std::string fourth;
        fields >> first >> second >> third >> fourth;
        if (first == "from") folder = second == edition ? std::filesystem::path("/") / fourth : "";
        if (first == theme && !folder.empty() && std::filesystem::exists(folder / third))
            found[second] = folder / third;
    }
    return found;
}

// The recording as a WAV file in `folder`, for the microphone.
std::filesystem::path waveOf(const std::filesystem::path& recording, const QTemporaryDir& folder) {
    const QString wave = folder.filePath(QString::fromStdString(recording.stem().string()) + ".wav");
    QStringList arguments{"-nostdin", "-y", "-v", "error"};
    if (recording.extension() == ".g722") arguments += QStringList{"-f", "g722"};
    arguments << "-i" << recording.c_str() << wave;
    EXPECT_EQ(QProcess::execute("ffmpeg", arguments), 0);
    return wave.toStdString();
}

// A woman says a number in Spanish. True if the game takes it as a good answer.
bool isAccepted(Driver& driver, ExpView& game, int number) {
    const QTemporaryDir folder;
    const auto wave =
        waveOf(QString("/usr/share/asterisk/sounds/es_MX_f_Allison/digits/%1.g722").arg(number).toStdString(), folder);

    SoundToolView& button = *game.soundTool;
    // The first tap may only send the tutorial away.
    for (int taps = 0; taps < 3 && button.state() != "listening"; ++taps) {
        driver.waitUntil([&] { return button.takesTaps(); });
        driver.tap(button.stageBounds().center());
        driver.wait(200ms);
    }
    VirtualMicrophone::say(wave);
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

// In a window there is no scripted recogniser: the perfect player says its answers aloud, in the app's own voice.
TEST_F(WindowJourneyTest, APerfectPlayerIsHeardInAWindow) {
    WindowDriver::run("spanish", windowSize, [](Driver& driver, WindowDriver& desk) {
        startGame(driver, "beach", "exp", 2);
        desk.realTime = true;
        EXPECT_GT(play(driver, Skill::perfect, 25s).good, 0);
    });
}

// The animation of the pet on the screen.
std::string petShows() {
    const auto* pet = dynamic_cast<MovieClip*>(Driver::find("kivo"));
    return pet ? pet->currentLabel() : "";
}

// The first and last samples louder than a tenth of the loudest, from `start` on.
std::pair<std::size_t, std::size_t> loudPart(const std::vector<float>& sound, std::size_t start = 0) {
    float loudest = 0;
    for (std::size_t at = start; at < sound.size(); ++at) loudest = std::max(loudest, std::abs(sound[at]));
    std::pair<std::size_t, std::size_t> part{sound.size(), 0};
    for (std::size_t at = start; at < sound.size(); ++at) {
        if (loudest > 0 && std::abs(sound[at]) > loudest / 10) part = {std::min(part.first, at), at};
    }
    return part;
}

// One channel at the rate of the speakers.
std::vector<float> samplesOf(const std::filesystem::path& wave) {
    QProcess decoder;
    decoder.start("ffmpeg", {"-nostdin", "-v", "error", "-i", wave.c_str(), "-ac", "1", "-ar",
                             QString::number(VirtualSpeakers::rate), "-f", "f32le", "-"});
    decoder.waitForFinished();
    const QByteArray bytes = decoder.readAllStandardOutput();
    std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}

// Another word of the theme, which does not sound like part of this one.
std::string unlike(const std::string& key, const Recordings& words) {
    for (const auto& [other, recording] : words) {
        if (other.find(key) == std::string::npos && key.find(other) == std::string::npos) return other;
    }
    return "";
}

TEST_F(WindowJourneyTest, KivoRepeatsAHumanVoiceAndKnowsItsWords) {
    using Clock = VirtualSpeakers::Clock;
    WindowDriver::run("spanish", windowSize, [](Driver& driver, WindowDriver& desk) {
        // Here, as the app's event loop brings what the speakers play.
        const VirtualSpeakers speakers;
        openPlace(driver, "sections");
        const auto& child = AccountManager::currentAccountSelected;
        child->myKivoData.xp = 0;
        child->myKivoData.updateLastVisit();
        // Before the pet's own listener, so that the time of the echo includes its filter.
        Owner test;
        std::optional<Clock::time_point> speechEnded;
        MicrophoneManager::endOfSoundDetected.add(&test, [&] { speechEnded = Clock::now(); });

        Recordings words;
        // The pet draws the theme of its words at every visit: the child comes back until it is one that people say.
        for (int visits = 0; visits < 60 && words.size() < 2; ++visits) {
            if (visits > 0) driver.tap("btnQuit");
            openPlace(driver, "pet");
            words = humanVoices("spanish", AccountManager::currentMyKivoThemeSelected);
        }
        ASSERT_GE(words.size(), 2U);
        ASSERT_TRUE(driver.waitUntil([] { return Driver::find("soundTool") && petShows() == "idle"; }, 30s));
        desk.realTime = true;

        // The pet repeats what it heard higher and faster, soon after the end of speech, and that reaches the speakers.
        const QTemporaryDir folder;
        const auto voice = waveOf(words.begin()->second, folder);
        const auto said = loudPart(samplesOf(voice));
        const auto echo = [&](int repetitions) {
            // It listens once it is idle and its sounds have ended.
            EXPECT_TRUE(driver.waitUntil([] { return petShows() == "idle"; }, 20s));
            driver.wait(2s);
            speechEnded.reset();
            const double social = child->myKivoData.getSocialGaugeLevel();
            const std::size_t quietUntil = speakers.sound().size();
            VirtualMicrophone::say(voice);
            EXPECT_TRUE(driver.waitUntil([] { return petShows() == "startListening"; }, 5s));
            EXPECT_TRUE(driver.waitUntil([] { return petShows() == "playback"; }, 10s));
            EXPECT_TRUE(driver.waitUntil([] { return petShows() == "idle"; }, 10s));
            EXPECT_EQ(child->myKivoData.getSocialGaugeLevel(), std::min(social + 1, 100.0));
            EXPECT_EQ(child->myKivoSessionSummaries.back().kivoRepetition, repetitions);

            const auto [echoStart, echoEnd] = loudPart(speakers.sound(), quietUntil);
            ASSERT_TRUE(speechEnded && echoStart < echoEnd);
            const auto delay = speakers.heardAt(echoStart) - *speechEnded;
            EXPECT_GT(delay, 0ms);
            // A real-time figure, taken on a machine that may be busy: the benchmark holds the exact one.
            EXPECT_LT(delay, 1s);
            const double speed =
                static_cast<double>(said.second - said.first) / static_cast<double>(echoEnd - echoStart);
            EXPECT_NEAR(speed, KivoFilter::shiftRange, 0.2);
        };
        echo(1);

        // The word game: a word that is not the one asked for, then the one asked for.
        auto& button = dynamic_cast<SoundToolView&>(*Driver::find("soundTool"));
        const auto ask = [&] {
            EXPECT_TRUE(driver.waitUntil([&] { return button.takesTaps() && petShows() == "idle"; }, 20s));
            driver.tap(button.stageBounds().center());
            EXPECT_TRUE(driver.waitUntil([&] { return button.state() == "listening"; }, 10s));
            EXPECT_EQ(petShows(), "showSign");
            return KivoSREngineManager::currentWord;
        };
        // True if the pet is happy with it.
        const auto answer = [&](const std::string& key) {
            VirtualMicrophone::say(waveOf(words.at(key), folder));
            EXPECT_TRUE(driver.waitUntil([] { return petShows() == "hideSign"; }, 15s)) << petShows();
            EXPECT_TRUE(driver.waitUntil([] { return petShows().starts_with("word"); }, 10s)) << petShows();
            return petShows() == "wordHappy";
        };
        EXPECT_FALSE(answer(unlike(ask(), words)));
        const double social = child->myKivoData.getSocialGaugeLevel();
        // Some words of this speaker are not recognised ("seis" among them), and sound runs in real time, so a busy
        // machine may drop some of it: a word that was missed, or that nobody said, is answered wrongly until the pet
        // asks for another.
        std::set<std::string> missed;
        bool heard = false;
        for (int tries = 0; tries < 8 && !heard; ++tries) {
            const std::string key = ask();
            if (!words.contains(key) || missed.contains(key)) {
                answer(unlike(key, words));
                continue;
            }
            heard = answer(key);
            if (!heard) missed.insert(key);
        }
        EXPECT_TRUE(heard) << "missed " << testing::PrintToString(missed);
        EXPECT_EQ(child->myKivoData.getSocialGaugeLevel(), std::min(social + 20, 100.0));

        // The pet listens again once it has shown what it thinks.
        echo(2);
    });
}

}  // namespace
}  // namespace kz
