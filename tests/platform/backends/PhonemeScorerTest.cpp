#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <numbers>
#include <random>
#include <vector>

#include "catalogue/Catalogue.h"
#include "drive/Sounds.h"
#include "platform/Files.h"
#include "platform/backends/phonemes/Features.h"
#include "platform/backends/phonemes/PhonemeNetwork.h"
#include "platform/backends/phonemes/PhonemePhrase.h"
#include "platform/backends/speech/CombinedScorer.h"
#include "support/SpeechTest.h"

namespace kz {
namespace {

TEST(PhonemeFeatures, AreThoseThatTheNetworkWasTrainedOn) {
    // A rising 440 Hz tone over a steady 3 kHz one, and what the training script computes for it.
    std::vector<float> sound;
    for (int index = 0; index < 1600; ++index) {
        const double time = index / 16000.0;
        sound.push_back(static_cast<float>(std::sin(2 * std::numbers::pi * 440 * time) * index / 1599.0 +
                                           0.5 * std::sin(2 * std::numbers::pi * 3000 * time)));
    }
    // The same six values, with the bands laid at 1, 0.8 and 1.2 times their frequencies.
    struct Warp {
        double warp;
        std::array<float, 6> expected;
    };
    constexpr std::array<std::pair<int, int>, 6> places{{{0, 2}, {0, 6}, {0, 12}, {7, 2}, {7, 6}, {4, 10}}};
    for (const auto& [warp, expected] : {Warp{1, {-1.97611f, -2.32634f, -0.38392f, 1.36653f, 1.40053f, 0.24518f}},
                                         Warp{0.8, {-1.26175f, -2.06572f, -1.02973f, 1.14037f, 1.3333f, 0.28713f}},
                                         Warp{1.2, {-1.34323f, -2.18534f, -0.09375f, 1.12102f, 1.36512f, 0.10509f}}}) {
        const auto features = Features::logMel(sound, warp);
        ASSERT_EQ(features.size(), 8U * Features::bands);
        for (std::size_t index = 0; index < places.size(); ++index) {
            const auto [frame, band] = places[index];
            EXPECT_NEAR(features[frame * Features::bands + band], expected[index], 2e-3)
                << warp << ": " << frame << " " << band;
        }
    }
    EXPECT_TRUE(Features::logMel(std::vector<float>(399)).empty());
}

// Probabilities that are sure of one output per frame; 0 is the blank.
Eigen::MatrixXf sureOf(const std::vector<int>& outputs) {
    constexpr int outputCount = 4;
    Eigen::MatrixXf values = Eigen::MatrixXf::Constant(outputCount, static_cast<int>(outputs.size()), std::log(0.01f));
    for (int frame = 0; frame < static_cast<int>(outputs.size()); ++frame)
        values(outputs[frame], frame) = std::log(0.97f);
    return values;
}

PhonemePhrase phraseOf(const std::vector<std::vector<int>>& words) {
    PhonemePhrase::Saying saying;
    for (const auto& phonemes : words) saying.push_back({"w" + std::to_string(saying.size()), phonemes});
    return {"line", {saying}};
}

TEST(PhonemeAlignment, CostsNothingOnlyWhereThePhonemesFollowEachOtherAsHeard) {
    struct Case {
        std::vector<int> heard;
        std::vector<std::vector<int>> phrase;
        bool fits;
    };
    for (const auto& [heard, phrase, fits] : {
             Case{{0, 1, 1, 0, 2, 2, 0}, {{1, 2}}, true},
             Case{{0, 1, 1, 0, 2, 2, 0}, {{1}, {2}}, true},
             Case{{1, 2}, {{1, 2}}, true},
             Case{{0, 1, 1, 0, 2, 2, 0}, {{2, 1}}, false},
             Case{{0, 1, 1, 0, 2, 2, 0}, {{1, 2, 3}}, false},
             Case{{0, 1, 1, 0, 2, 2, 0}, {{1}}, false},
             // The same phoneme twice needs a blank between.
             Case{{0, 1, 0, 1, 0}, {{1, 1}}, true},
             Case{{0, 1, 1, 1, 0}, {{1, 1}}, false},
         }) {
        const auto score = phraseOf(phrase).align(sureOf(heard), 10);
        ASSERT_TRUE(score.has_value());
        EXPECT_EQ(score->cost < 1, fits) << score->cost;
        EXPECT_EQ(score->frames, 10);
    }
    EXPECT_FALSE(phraseOf({{1, 2, 3}}).align(sureOf({1, 2}), 10).has_value()) << "too short for the phonemes";
}

TEST(PhonemeAlignment, GivesEachWordItsFramesAndForgivesLittleOtherSpeech) {
    const auto score = phraseOf({{1}, {2}}).align(sureOf({0, 1, 1, 0, 0, 2, 2, 2, 0}), 9);
    ASSERT_TRUE(score.has_value());
    ASSERT_EQ(score->words.size(), 2U);
    EXPECT_EQ(score->words[0].frames, 4) << "its phoneme and the blanks after it";
    EXPECT_EQ(score->words[1].frames, 3);

    // Another phoneme before the phrase is other speech, which costs more than a pause and less than a wrong phoneme.
    const float before = phraseOf({{1}}).align(sureOf({3, 3, 0, 1, 1, 0}), 6)->cost;
    const float pause = phraseOf({{1}}).align(sureOf({0, 0, 0, 1, 1, 0}), 6)->cost;
    const float wrong = phraseOf({{1}}).align(sureOf({0, 0, 0, 3, 3, 0}), 6)->cost;
    EXPECT_LT(pause, before);
    EXPECT_LT(before, wrong);
}

// A new voice says the last phoneme of "1 2" so faintly that the network is surer of no phoneme there; "1" alone then
// fits better, unless each phoneme heard earns the phrase a reward.
TEST(PhonemeAlignment, RewardsEachPhonemeOfTheSayingSoThatALongerPhraseCanWin) {
    Eigen::MatrixXf heard = sureOf({0, 1, 1, 0, 0, 0});
    heard(0, 4) = std::log(0.6f);
    heard(2, 4) = std::log(0.3f);
    const auto costOf = [&](const std::vector<std::vector<int>>& phrase, float reward) {
        return phraseOf(phrase).align(heard, 6, reward)->cost;
    };
    EXPECT_LT(costOf({{1}}, 0), costOf({{1, 2}}, 0));
    EXPECT_GT(costOf({{1}}, 1), costOf({{1, 2}}, 1));
    EXPECT_FLOAT_EQ(costOf({{1, 2}}, 0) - costOf({{1, 2}}, 1), 2 * 10) << "in tenths of a nat, per phoneme";
    // The words keep what they cost as heard, which the limits on a word weigh.
    EXPECT_EQ(phraseOf({{1}, {2}}).align(heard, 6, 1)->words[1].cost,
              phraseOf({{1}, {2}}).align(heard, 6)->words[1].cost);
}

TEST(CombinedScores, AddTheNetworksCostsAtTheEnglishModelsScaleAndReorder) {
    const std::vector<PhraseScore> english{
        {"uno", 100, 40, {{"uno", 100, 40}}}, {"dos", 150, 40, {{"dos", 150, 40}}}, {"tres", 160, 40, {}}};
    const std::vector<PhraseScore> phonemes{{"dos", 0, 20, {{"dos", 0, 20}}}, {"uno", 50, 20, {{"uno", 50, 10}}}};
    const auto both = CombinedScorer::combined(english, phonemes);
    ASSERT_EQ(both.size(), 2U) << "a line that one scorer lacks is dropped";
    EXPECT_EQ(both[0].line, "dos");
    EXPECT_EQ(both[1].line, "uno");
    const float weight = Decision::Limits().worstCostPerFrame / PhonemeScorer::ownLimits().worstCostPerFrame;
    EXPECT_FLOAT_EQ(both[1].cost, 100 + weight * 50);
    EXPECT_EQ(both[1].frames, 40);
    // The word's cost per frame of the network, over the English model's frames.
    EXPECT_FLOAT_EQ(both[1].words[0].cost, 100 + weight * 50 * 4);
}

class WeightsFile : public testing::Test {
protected:
    // A network that passes bands 0 to 2 through and names them as outputs 0 to 2.
    void write(std::size_t keptBytes = std::string::npos) const {
        std::string bytes = "KZPH";
        const auto add = [&bytes](const auto& value) {
            bytes.append(reinterpret_cast<const char*>(&value), sizeof value);
        };
        add(std::uint32_t{1});
        add(std::uint32_t{Features::bands});
        for (int band = 0; band < Features::bands; ++band) add(1.0f);
        const std::string names = "a\nb";
        add(std::uint32_t{2});
        add(static_cast<std::uint32_t>(names.size()));
        bytes += names;
        add(std::uint32_t{2});
        for (const std::uint32_t inputs : {std::uint32_t{Features::bands}, std::uint32_t{3}}) {
            add(std::uint32_t{3});
            add(inputs);
            add(std::uint32_t{1});
            add(std::uint32_t{1});
            for (std::uint32_t output = 0; output < 3; ++output) {
                for (std::uint32_t input = 0; input < inputs; ++input) add(output == input ? 10.0f : 0.0f);
            }
            for (int output = 0; output < 3; ++output) add(0.0f);
        }
        std::ofstream(path, std::ios::binary) << bytes.substr(0, keptBytes);
    }

    std::filesystem::path path =
        std::filesystem::temp_directory_path() / ("phonemes-" + std::to_string(::getpid()) + ".bin");
    void TearDown() override { std::filesystem::remove(path); }
};

TEST_F(WeightsFile, IsReadAndRun) {
    write();
    const PhonemeNetwork network(path);
    EXPECT_EQ(network.phonemes(), (std::vector<std::string>{"a", "b"}));
    std::vector<float> features(std::size_t{2} * Features::bands);
    features[1] = 1;
    features[Features::bands + 2] = 1;
    const auto heard = network.logProbabilities(features);
    ASSERT_EQ(heard.cols(), 2);
    for (int frame = 0; frame < 2; ++frame) {
        EXPECT_NEAR(heard.col(frame).array().exp().sum(), 1, 1e-5);
        Eigen::Index best = 0;
        heard.col(frame).maxCoeff(&best);
        EXPECT_EQ(best, frame + 1);
    }
}

TEST_F(WeightsFile, CutShortIsRefused) {
    for (const std::size_t kept : {0, 3, 40, 200, 400}) {
        write(kept);
        EXPECT_THROW(PhonemeNetwork{path}, std::runtime_error) << kept;
    }
}

// The files beside the network: the reward per phoneme (none without its file) and the warps it hears at (1 alone
// without theirs). A file that says no number, or one out of range, is an error, not a reward of nothing or no warp.
TEST_F(WeightsFile, SettingsBesideItAreReadOrRefused) {
    struct Setting {
        const char* file;
        std::vector<const char*> read, refused;
    };
    const Setting settings[] = {
        {PhonemeScorer::rewardFile, {"4\n", "0\n"}, {"", "four\n", "-1\n"}},
        {PhonemeScorer::warpsFile, {"1\n", "1 0.8 1.2\n", "0.9\n1.1"}, {"", "\n", "1 x\n", "0\n", "1 -1\n"}},
    };
    const auto folder = std::filesystem::temp_directory_path() / ("phonemes-" + std::to_string(::getpid()));
    path = folder / PhonemeScorer::fileName;
    SpeechModel model;
    model.acousticModel = folder;
    for (const Setting& setting : settings) {
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        write();
        EXPECT_NO_THROW(PhonemeScorer{model}) << "without " << setting.file;
        for (const char* text : setting.read) {
            std::ofstream(folder / setting.file) << text;
            EXPECT_NO_THROW(PhonemeScorer{model}) << setting.file << ": " << text;
        }
        for (const char* text : setting.refused) {
            std::ofstream(folder / setting.file) << text;
            EXPECT_THROW(PhonemeScorer{model}, std::runtime_error) << setting.file << ": " << text;
        }
    }
    std::filesystem::remove_all(folder);
}

class PhonemeScorerOnTheAppsVoice : public SpeechTest {
protected:
    void SetUp() override { start("spanish"); }
};

// A recording that begins a moment before the voice, as when a child speaks at once, has digital silence for the margin
// ahead of the voice, and then the room's hum and hiss. The step between them must not be heard as a "p", which
// a word that begins with one would take as its own.
TEST_F(PhonemeScorerOnTheAppsVoice, HearsNoPhonemeWhereTheRoomBegins) {
    const Utterance voice = ownVoice("farmAnimals", "sound", "toro");
    const std::size_t margin = voice.rate / 4;
    const std::size_t lead = voice.rate / 10;
    std::minstd_rand hiss(7);
    Utterance recording{std::vector<float>(margin), voice.rate};
    for (std::size_t index = 0; index < lead + voice.samples.size(); ++index) {
        const double time = static_cast<double>(index) / voice.rate;
        const float room =
            0.01f + 0.01f * static_cast<float>(std::sin(2 * std::numbers::pi * 50 * time)) +
            0.005f * (2.0f * static_cast<float>(hiss()) / static_cast<float>(std::minstd_rand::max()) - 1);
        recording.samples.push_back((index < lead ? 0 : voice.samples[index - lead]) + room);
    }

    const auto model = SpeechModel::shipped(platform().files->folder(Folder::application), "es", "farmAnimals", 2);
    const Eigen::MatrixXf heard = PhonemeScorer(model).hear(recording);
    // Up to 30 ms before the voice.
    const int quietFrames = static_cast<int>((margin + lead) * 100 / voice.rate) - 3;
    ASSERT_GT(heard.cols(), quietFrames);
    for (int frame = 0; frame < quietFrames; ++frame) {
        EXPECT_GT(std::exp(heard(0, frame)), 0.5f) << "frame " << frame;
    }
}

// With several warps, every phrase of a recording is scored at the one warp whose best phrase costs least: the
// scores are all those of that warp heard alone, not each phrase's best over the warps, nor the first warp's.
TEST_F(PhonemeScorerOnTheAppsVoice, ScoresEveryPhraseAtTheWarpThatFitsTheSoundBest) {
    const auto shipped = SpeechModel::shipped(platform().files->folder(Folder::application), "es", "farmAnimals", 2);
    const auto folder = std::filesystem::temp_directory_path() / ("warps-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(shipped.acousticModel / PhonemeScorer::fileName, folder / PhonemeScorer::fileName);
    auto model = shipped;
    model.acousticModel = folder;
    // The app's voice a fifth quicker, its formants a fifth higher, as a smaller speaker's are, in a loud hiss, so that
    // no phrase fits it as well as the network's best guess.
    const Utterance voice = ownVoice("farmAnimals", "sound", "toro");
    std::minstd_rand hiss(3);
    Utterance quicker{{}, voice.rate};
    for (double place = 0; place + 1 < static_cast<double>(voice.samples.size()); place += 1.2) {
        const auto index = static_cast<std::size_t>(place);
        const auto part = static_cast<float>(place - static_cast<double>(index));
        const float noise = 2.0f * static_cast<float>(hiss()) / static_cast<float>(std::minstd_rand::max()) - 1;
        quicker.samples.push_back(voice.samples[index] * (1 - part) + voice.samples[index + 1] * part + 0.1f * noise);
    }
    const auto scoredAt = [&](const std::string& warps) {
        std::ofstream(folder / PhonemeScorer::warpsFile) << warps;
        PhonemeScorer scorer(model);
        return scorer.score(quicker, {{model, false}});
    };
    const std::vector<std::string> warps{"1", "0.8", "1.2"};
    std::vector<std::vector<PhraseScore>> alone;
    std::size_t best = 0;
    for (std::size_t index = 0; index < warps.size(); ++index) {
        alone.push_back(scoredAt(warps[index]));
        ASSERT_FALSE(alone[index].empty());
        if (alone[index].front().cost < alone[best].front().cost) best = index;
    }
    const auto together = scoredAt("1 0.8 1.2");
    std::filesystem::remove_all(folder);

    ASSERT_NE(best, 0U) << "the sound fits the plain bands best";
    ASSERT_EQ(together.size(), alone[best].size());
    for (std::size_t index = 0; index < together.size(); ++index) {
        EXPECT_EQ(together[index].line, alone[best][index].line);
        EXPECT_FLOAT_EQ(together[index].cost, alone[best][index].cost);
    }
}

}  // namespace
}  // namespace kz
