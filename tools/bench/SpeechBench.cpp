#include <QProcess>
#include <algorithm>
#include <cstdio>

#include "Bench.h"
#include "drive/Judge.h"
#include "drive/Sounds.h"
#include "pack/build/Disk.h"
#include "platform/Files.h"
#include "platform/backends/speech/SphinxRecognizer.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

namespace fs = std::filesystem;

struct Share {
    void add(bool counts) {
        hits += counts;
        ++tries;
    }
    [[nodiscard]] double percent() const { return 100.0 * hits / tries; }

    int hits = 0;
    int tries = 0;
};

fs::path recordingsOf(Language language) {
    const fs::path folder = Bench::buildFolder() / "recordings";
    if (QProcess::execute((Bench::sourceFolder() / "tools/bench/fetch-recordings").c_str(), {folder.c_str()}) != 0) {
        throw std::runtime_error("The recordings could not be fetched; \"apt-get update\" may help");
    }
    return folder / editionName(language);
}

// The English edition scores the recording anew for every word asked, so it is asked a few of the others in turn.
std::vector<std::string> otherKeys(const Catalogue::Topic& theme, const std::string& key, Language language, int turn) {
    constexpr int oneIn = 4;
    std::vector<std::string> keys;
    for (const auto& word : theme.words) {
        if (word.key != key && (language != Language::english || turn++ % oneIn == 0)) keys.push_back(word.key);
    }
    return keys;
}

void measureWords(Driver& driver, Language language, double target) {
    Share right;
    Share high;
    Share wrong;
    std::vector<double> delays;
    const fs::path folder = recordingsOf(language);
    for (const auto& file : pack::filesBelow(folder / "plain")) {
        const auto name = Text::split(file.filename().string(), ".");
        const std::string& theme = name[0];
        const std::string& key = name[1];
        Judge judge(driver, theme, 2);
        judge.listen(loadSound(file));
        const auto verdict = judge.verdictOn(key);
        right.add(verdict.accepted);
        delays.push_back(verdict.delay / 1ms);
        for (const auto& other : otherKeys(*Catalogue::find(language, theme), key, language, right.tries)) {
            wrong.add(judge.verdictOn(other).accepted);
        }
        judge.listen(loadSound(folder / "high" / file.filename()));
        high.add(judge.verdictOn(key).accepted);
    }
    Bench::atLeast("Right word accepted", right.percent(), target, "%");
    Bench::atLeast("Right word accepted, 400 cents higher (no target)", high.percent(), 0, "%");
    Bench::atMost("Another word of the theme accepted", wrong.percent(), 3, "%");
    Bench::atMost("Verdict after a word, median", Bench::percentile(delays, 0.5), 500, "ms");
    Bench::atMost("Verdict after a word, 90th percentile", Bench::percentile(delays, 0.9), 500, "ms");
}

void measureSentences(Driver& driver, Language language) {
    Share right;
    Share wrong;
    std::vector<double> delays;
    for (const auto& theme : Catalogue::themes(language)) {
        // The sounds of an unfinished theme are not published.
        if (!Catalogue::isFinished(theme.key)) continue;
        Judge judge(driver, theme.key, 3);
        // Every sentence, since a share of a few per cent cannot be told from a few dozen tries.
        for (std::size_t place = 0; place < theme.words.size(); ++place) {
            judge.listen(ownVoice(theme.key, "soundlong", theme.words[place].target));
            const auto verdict = judge.verdictOn(theme.words[place].key);
            right.add(verdict.accepted);
            delays.push_back(verdict.delay / 1ms);
            wrong.add(judge.verdictOn(theme.words[(place + 1) % theme.words.size()].key).accepted);
        }
    }
    Bench::atLeast("Own sentence accepted", right.percent(), 90, "%");
    Bench::atMost("Another sentence of the theme accepted", wrong.percent(), 3, "%");
    Bench::atMost("Verdict after a sentence, median", Bench::percentile(delays, 0.5), 500, "ms");
}

// The themes named in KIVOZAM_BENCH_THEMES (separated by commas), or every theme when it is not set.
bool isChosen(const std::string& theme) {
    const char* chosen = std::getenv("KIVOZAM_BENCH_THEMES");
    if (!chosen || !*chosen) return true;
    return std::ranges::count(Text::split(chosen, ","), theme) > 0;
}

// Every word of every finished theme in the app's own voice, against every other word of its theme: the pairs that the
// recogniser takes one for the other are printed, so that the words of a new theme are seen to be told apart.
void measureOwnWords(Driver& driver, Language language) {
    Share right;
    Share wrong;
    std::vector<std::string> closePairs;
    for (const auto& theme : Catalogue::themes(language)) {
        if (!Catalogue::isFinished(theme.key) || !isChosen(theme.key)) continue;
        Judge judge(driver, theme.key, 2);
        for (const auto& word : theme.words) {
            judge.listen(ownVoice(theme.key, "sound", word.target));
            const bool heard = judge.verdictOn(word.key).accepted;
            right.add(heard);
            if (!heard) closePairs.push_back(theme.key + ": " + word.key + " not heard");
            for (const auto& other : theme.words) {
                if (other.key == word.key) continue;
                const bool accepted = judge.verdictOn(other.key).accepted;
                wrong.add(accepted);
                if (accepted) closePairs.push_back(theme.key + ": " + word.key + " taken for " + other.key);
            }
        }
    }
    if (right.tries == 0) {
        std::printf("  None of the chosen themes is finished in this edition\n");
        return;
    }
    Bench::atLeast("Own word accepted", right.percent(), 95, "%");
    Bench::atMost("Another word of the theme accepted, own voice", wrong.percent(), 3, "%");
    for (const auto& pair : closePairs) std::printf("  %s\n", pair.c_str());
}

void measureNoise(Driver& driver, Language language) {
    int accepted = 0;
    for (const char* key : {"numbers020", "colors", "alphabet"}) {
        Judge judge(driver, key, 2);
        for (const auto& noise : steadyNoises()) {
            judge.listen(noise);
            for (const auto& word : Catalogue::find(language, key)->words)
                accepted += judge.verdictOn(word.key).accepted;
        }
    }
    Bench::atMost("Silence or steady noise accepted", accepted, 0, "times");
}

// The headless platform loads the real recogniser only when it is needed, so this one is loaded by hand.
void measureLoading(Driver& driver, Language language) {
    const auto recognizer = makeSphinxRecognizer(platform().mailbox);
    auto model = SpeechModel::shipped(platform().files->folder(Folder::application),
                                      std::string(languageCode(language)), "classroom", 3);
    model.workFolder = driver.machine().dataHome();
    const double milliseconds = Bench::millisecondsFor([&] {
        const Judge copyingTheModel(driver, "classroom", 3);
        bool isLoaded = false;
        recognizer->load(model, [&](const auto& /*error*/) { isLoaded = true; });
        driver.waitUntil([&] { return isLoaded; });
    });
    Bench::atMost("Loop ready", milliseconds, 500, "ms");
}

void measure(Language language, double rightWordTarget) {
    Driver driver({.machine = {.edition = std::string(editionName(language))}});
    measureLoading(driver, language);
    measureWords(driver, language, rightWordTarget);
    measureSentences(driver, language);
    measureOwnWords(driver, language);
    measureNoise(driver, language);
}

// The own-voice pairs alone, of the themes named in KIVOZAM_BENCH_THEMES: a new theme's words are checked in minutes.
void measurePairs(Language language) {
    Driver driver({.machine = {.edition = std::string(editionName(language))}});
    measureOwnWords(driver, language);
}

const Bench::Group english("speech-english", [] { measure(Language::english, 98); });
const Bench::Group spanish("speech-spanish", [] { measure(Language::spanish, 94); });
const Bench::Group french("speech-french", [] { measure(Language::french, 92); });
const Bench::Group englishPairs("pairs-english", [] { measurePairs(Language::english); });
const Bench::Group spanishPairs("pairs-spanish", [] { measurePairs(Language::spanish); });
const Bench::Group frenchPairs("pairs-french", [] { measurePairs(Language::french); });

}  // namespace
}  // namespace kz
