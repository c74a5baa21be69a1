#include <QProcess>
#include <fstream>
#include <set>

#include "Bench.h"
#include "VoiceBench.h"
#include "app/model/SpokenAnswer.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/AndrosphinxValidator.h"
#include "catalogue/Catalogue.h"
#include "drive/Driver.h"
#include "drive/Sounds.h"
#include "pack/build/Disk.h"
#include "platform/Files.h"
#include "platform/backends/speech/CombinedScorer.h"
#include "platform/backends/sphinx/SphinxScorer.h"
#include "runtime/core/Text.h"

// Leave one voice out: each voice of voices.txt that the recogniser was not built with is judged with the limits that
// suit the other voices of its language best, so that the figures say how a voice never heard before fares.
namespace kz::VoiceBench {
namespace {

namespace fs = std::filesystem;

// The goals for every voice left out.
constexpr double rightWordGoal = 93;
constexpr double highVoiceGoal = 88;
constexpr double otherWordGoal = 1.5;
// The limits are chosen to keep another word of the theme this rare on the voices that they are chosen on.
constexpr double otherWordWhenChoosing = 1;
// The app's voice, which every speaking game plays as the example. How much of it the chosen limits accept is told, as
// limits that refuse it will not do, but it does not choose them.
constexpr const char* ownVoiceName = "own voice";

struct Voice {
    std::string name;
    // Those that the models were built or trained with. They help choose the limits but are not measured.
    bool isKnown = false;
};

// Reads the groups of voices.txt: "from EDITION PACKAGE FOLDER VOICE".
std::vector<Voice> voicesOf(Language language) {
    std::ifstream list(Bench::sourceFolder() / "tools/bench/voices.txt");
    std::vector<Voice> voices;
    for (std::string line; std::getline(list, line);) {
        const auto fields = Text::split(line, " ");
        if (fields.size() == 5 && fields[0] == "from" && fields[1] == editionName(language)) {
            voices.push_back({fields[4], fields[2].starts_with("asterisk-")});
        }
    }
    return voices;
}

fs::path recordingsOf(Language language) {
    const fs::path folder = Bench::buildFolder() / "voices";
    if (QProcess::execute((Bench::sourceFolder() / "tools/bench/fetch-recordings").c_str(),
                          {folder.c_str(), "voices.txt"}) != 0) {
        throw std::runtime_error("The recordings could not be fetched; \"apt-get update\" may help");
    }
    return folder / editionName(language);
}

// One recording, scored once for all the limits that are tried.
struct Heard {
    std::string voice;
    std::string theme;
    std::string key;
    std::vector<PhraseScore> plain;
    std::vector<PhraseScore> high;
};

struct Tally {
    int right = 0;
    int high = 0;
    int tries = 0;
    int wrong = 0;
    int wrongTries = 0;
    int noise = 0;
    int own = 0;
    int ownTries = 0;

    [[nodiscard]] double ownPercent() const { return 100.0 * own / std::max(ownTries, 1); }
    [[nodiscard]] double rightPercent() const { return 100.0 * right / std::max(tries, 1); }
    [[nodiscard]] double highPercent() const { return 100.0 * high / std::max(tries, 1); }
    [[nodiscard]] double wrongPercent() const { return 100.0 * wrong / std::max(wrongTries, 1); }
};

// As a speaking game asks: the hypotheses, then the validator.
bool accepts(const std::vector<PhraseScore>& scores, const Catalogue::Topic& theme, const Catalogue::Word& word,
             const Decision::Limits& limits) {
    const auto hypotheses = Decision::hypotheses(scores, limits);
    if (hypotheses.empty()) return false;
    bool accepted = false;
    AccountManager::currentThemeSelected = theme.key;
    AndrosphinxValidator::validateSRResult(SpokenAnswer::expectedText(word.target, ""), hypotheses,
                                           [&] { accepted = true; }, {});
    return accepted;
}

Tally tally(Language language, const std::vector<const Heard*>& heard, const Decision::Limits& limits) {
    Tally result;
    for (const Heard* one : heard) {
        const Catalogue::Topic& theme = *Catalogue::find(language, one->theme);
        for (const auto& word : theme.words) {
            if (one->key.empty()) {
                result.noise += accepts(one->plain, theme, word, limits);
            } else if (one->voice == ownVoiceName) {
                if (word.key != one->key) continue;
                ++result.ownTries;
                result.own += accepts(one->plain, theme, word, limits);
            } else if (word.key == one->key) {
                ++result.tries;
                result.right += accepts(one->plain, theme, word, limits);
                result.high += accepts(one->high, theme, word, limits);
            } else {
                ++result.wrongTries;
                result.wrong += accepts(one->plain, theme, word, limits);
            }
        }
    }
    return result;
}

// The limits that accept the most right words, plain and high, among those that keep other words rare and noise out.
Decision::Limits choose(Language language, const std::vector<const Heard*>& heard,
                        const std::vector<Decision::Limits>& grid) {
    const Decision::Limits* best = nullptr;
    double bestValue = -std::numeric_limits<double>::infinity();
    for (const auto& limits : grid) {
        const Tally result = tally(language, heard, limits);
        const bool isSafe = result.wrongPercent() <= otherWordWhenChoosing && result.noise == 0;
        const double value = isSafe ? result.rightPercent() + result.highPercent() : -1000 - result.wrongPercent();
        if (value > bestValue) {
            bestValue = value;
            best = &limits;
        }
    }
    return *best;
}

}  // namespace

std::vector<Decision::Limits> limitsAround(const Decision::Limits& usual) {
    std::vector<Decision::Limits> grid;
    for (const float frame : {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.15f, 1.3f, 1.5f, 1.75f, 2.0f}) {
        for (const float lead : {0.1f, 0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f}) {
            for (const float word : {0.5f, 0.65f, 0.8f, 1.0f, 1.25f, 1.6f, 2.0f}) {
                Decision::Limits limits = usual;
                limits.worstCostPerFrame *= frame;
                limits.worstCostPerFrameOfAWord *= word;
                limits.shareOfLead *= lead;
                grid.push_back(limits);
            }
        }
    }
    return grid;
}

void measure(Language language, const Scorer& scorer) {
    const fs::path folder = recordingsOf(language);
    const auto voices = voicesOf(language);
    std::vector<Heard> heard;
    for (const Voice& voice : voices) {
        for (const auto& file : pack::filesBelow(folder / "plain" / voice.name)) {
            const auto name = Text::split(file.filename().string(), ".");
            heard.push_back({voice.name, name[0], name[1], scorer.score(loadSound(file), name[0]),
                             scorer.score(loadSound(folder / "high" / voice.name / file.filename()), name[0])});
        }
    }
    std::set<std::string> themes;
    for (const Heard& one : heard) themes.insert(one.theme);
    for (const auto& key : themes) {
        if (!Catalogue::isFinished(key)) continue;
        for (const auto& word : Catalogue::find(language, key)->words) {
            heard.push_back({ownVoiceName, key, word.key, scorer.score(ownVoice(key, "sound", word.target), key), {}});
        }
    }
    for (const char* theme : {"numbers020", "colors", "alphabet"}) {
        for (const auto& noise : steadyNoises()) heard.push_back({"", theme, "", scorer.score(noise, theme), {}});
    }

    const std::string language2(languageCode(language));
    std::vector<const Heard*> everyone;
    everyone.reserve(heard.size());
    for (const Heard& one : heard) everyone.push_back(&one);
    const Decision::Limits forAll = choose(language, everyone, scorer.grid);
    const Tally all = tally(language, everyone, forAll);
    std::printf("%s, %s: limits %.1f %.1f %.2f chosen on every voice, which accept %.1f %% of the app's own voice\n",
                language2.c_str(), scorer.name.c_str(), forAll.worstCostPerFrame, forAll.worstCostPerFrameOfAWord,
                forAll.shareOfLead, all.ownPercent());
    for (const Voice& voice : voices) {
        if (voice.isKnown) continue;
        std::vector<const Heard*> others;
        std::vector<const Heard*> own;
        for (const Heard& one : heard) {
            (one.voice == voice.name ? own : others).push_back(&one);
            if (one.key.empty()) own.push_back(&one);
        }
        const Decision::Limits limits = choose(language, others, scorer.grid);
        const Tally result = tally(language, own, limits);
        const Tally usual = tally(language, own, scorer.usual);
        int bestIsRight = 0;
        for (const Heard* one : own) {
            const Catalogue::Topic& theme = *Catalogue::find(language, one->theme);
            if (one->key.empty() || one->plain.empty()) continue;
            bestIsRight += accepts({one->plain.front()}, theme, *theme.find(one->key),
                                   {.worstCostPerFrame = 1e9F, .worstCostPerFrameOfAWord = 1e9F});
        }
        std::printf("%s %s: the best phrase is the right one for %d\n", language2.c_str(), voice.name.c_str(),
                    bestIsRight);
        const std::string row = language2 + " " + voice.name + " (" + std::to_string(result.tries) + "), ";
        std::printf(
            "%s%s: limits %.1f %.1f %.2f, which accept %.1f %% of the app's own voice; with the usual limits "
            "%.1f %.1f %.1f %%\n",
            row.c_str(), scorer.name.c_str(), limits.worstCostPerFrame, limits.worstCostPerFrameOfAWord,
            limits.shareOfLead, tally(language, others, limits).ownPercent(), usual.rightPercent(), usual.highPercent(),
            usual.wrongPercent());
        Bench::atLeast(row + "right word accepted", result.rightPercent(), rightWordGoal, "%");
        Bench::atLeast(row + "400 cents higher", result.highPercent(), highVoiceGoal, "%");
        Bench::atMost(row + "another word of the theme", result.wrongPercent(), otherWordGoal, "%");
        Bench::atMost(row + "silence or steady noise", result.noise, 0, "times");
    }
}

namespace {

// One of the recogniser's scorers for a language's themes, with the acoustic model of `folder` if one is given.
class ThemeScorer : public Scorer {
public:
    template <class Kind>
    ThemeScorer(Language language, fs::path folder, std::string title, std::type_identity<Kind> /*kind*/)
        : code(languageCode(language)),
          appFolder(platform().files->folder(Folder::application)),
          acousticModel(std::move(folder)),
          scorer(std::make_unique<Kind>(modelOf("numbers020"))) {
        name = std::move(title);
        usual = scorer->limits();
        grid = limitsAround(usual);
    }

    [[nodiscard]] std::vector<PhraseScore> score(const Utterance& sound, const std::string& theme) const override {
        return scorer->score(sound, {{modelOf(theme), false}});
    }

private:
    [[nodiscard]] SpeechModel modelOf(const std::string& theme) const {
        auto model = SpeechModel::shipped(appFolder, code, theme, 2);
        if (!acousticModel.empty()) model.acousticModel = acousticModel;
        model.workFolder = Bench::buildFolder() / "voices-work";
        return model;
    }

    std::string code;
    fs::path appFolder;
    fs::path acousticModel;
    std::unique_ptr<kz::Scorer> scorer;
};

// Today's recipe: the English acoustic model, for every language.
void measureEnglishModel(Language language) {
    const Driver driver({.machine = {.edition = std::string(editionName(language))}});
    measure(language, ThemeScorer(language, {}, "English model", std::type_identity<SphinxScorer>()));
}

// The phoneme network that the language ships, or that of the folder that KIVOZAM_PHONEMES names.
fs::path phonemeFolder() {
    const char* chosen = std::getenv("KIVOZAM_PHONEMES");
    return chosen ? fs::path(chosen) : fs::path();
}

void measurePhonemes(Language language) {
    const Driver driver({.machine = {.edition = std::string(editionName(language))}});
    measure(language, ThemeScorer(language, phonemeFolder(), "phoneme network", std::type_identity<PhonemeScorer>()));
}

// Both scorers together, as the app runs them where the model folder asks for both.
class BothScorers : public Scorer {
public:
    explicit BothScorers(Language language)
        : english(language, {}, "", std::type_identity<SphinxScorer>()),
          phonemes(language, phonemeFolder(), "", std::type_identity<PhonemeScorer>()) {
        name = "both";
        usual = english.usual;
        usual.worstCostPerFrame *= 2;
        usual.worstCostPerFrameOfAWord *= 2;
        usual.smallestLead *= 2;
        usual.largestLead *= 2;
        grid = limitsAround(usual);
    }

    [[nodiscard]] std::vector<PhraseScore> score(const Utterance& sound, const std::string& theme) const override {
        return CombinedScorer::combined(english.score(sound, theme), phonemes.score(sound, theme));
    }

private:
    ThemeScorer english;
    ThemeScorer phonemes;
};

void measureBoth(Language language) {
    const Driver driver({.machine = {.edition = std::string(editionName(language))}});
    measure(language, BothScorers(language));
}

const Bench::Group spanish("voices-spanish", [] { measureEnglishModel(Language::spanish); });
const Bench::Group french("voices-french", [] { measureEnglishModel(Language::french); });
const Bench::Group english("voices-english", [] { measureEnglishModel(Language::english); });
const Bench::Group spanishPhonemes("voices-phonemes-spanish", [] { measurePhonemes(Language::spanish); });
const Bench::Group frenchPhonemes("voices-phonemes-french", [] { measurePhonemes(Language::french); });
const Bench::Group englishPhonemes("voices-phonemes-english", [] { measurePhonemes(Language::english); });
const Bench::Group spanishBoth("voices-both-spanish", [] { measureBoth(Language::spanish); });
const Bench::Group frenchBoth("voices-both-french", [] { measureBoth(Language::french); });
const Bench::Group englishBoth("voices-both-english", [] { measureBoth(Language::english); });

}  // namespace
}  // namespace kz::VoiceBench
