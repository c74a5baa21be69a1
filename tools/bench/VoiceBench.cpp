#include <QProcess>
#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <set>

#include "Bench.h"
#include "VoiceBench.h"
#include "app/model/SpokenAnswer.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/AndrosphinxValidator.h"
#include "app/utils/WaveEncoder.h"
#include "catalogue/Catalogue.h"
#include "drive/Driver.h"
#include "drive/Sounds.h"
#include "pack/build/Disk.h"
#include "pack/speech/SpeechModels.h"
#include "platform/Files.h"
#include "platform/backends/speech/CombinedScorer.h"
#include "platform/backends/sphinx/SphinxScorer.h"
#include "runtime/core/Text.h"

// Leave one voice out: each voice of voices.txt that the recogniser was not built with is judged with the limits that
// suit the other voices of its language best, so that the figures say how a voice never heard before fares.
namespace kz::VoiceBench {
namespace {

namespace fs = std::filesystem;

// The goals for every voice left out, and for all of them together.
constexpr double rightWordGoal = 90;
constexpr double highVoiceGoal = 88;
constexpr double otherWordGoal = 2;
// Points of the curve of right words against other words on the voices left out, each with the limits chosen on the
// other voices to take at most that share of their other words.
constexpr double otherWordShares[] = {0.5, 1, 1.5, 2, 2.5, 3, 4, 6};
// The limits are chosen to accept the most right words while another word of the theme is accepted at most this often
// on the voices that they are chosen on. A child whose right word is refused tries again and loses heart, while
// another word let through now and then goes unnoticed: so not as rare as can be, but rare. KIVOZAM_OTHER_WORDS
// chooses at another share of the curve, where 2 % on the voices chosen on takes more on the voices left out.
double otherWordWhenChoosing() {
    const char* chosen = std::getenv("KIVOZAM_OTHER_WORDS");
    const double share = chosen ? std::stod(chosen) : 2;
    if (std::ranges::find(otherWordShares, share) == std::end(otherWordShares)) {
        throw std::runtime_error("KIVOZAM_OTHER_WORDS is none of the shares of the curve");
    }
    return share;
}

// The app's voice, which every speaking game plays as the example. How much of it the chosen limits accept is told, as
// limits that refuse it will not do, but it does not choose them.
constexpr const char* ownVoiceName = "own voice";

struct Voice {
    std::string name;
    // Those that the models were built or trained with. They help choose the limits but are not measured.
    bool isKnown = false;
};

// KIVOZAM_LEFT_OUT names the one voice that the phoneme network of KIVOZAM_PHONEMES did not learn from, where it was
// tuned on all the others: then that voice alone is measured, and the others only help choose the limits.
std::optional<std::string> leftOut() {
    const char* voice = std::getenv("KIVOZAM_LEFT_OUT");
    return voice ? std::optional<std::string>(voice) : std::nullopt;
}

// Reads the groups of voices.txt: "from EDITION PACKAGE FOLDER VOICE". Every voice is known to a network tuned on them.
std::vector<Voice> voicesOf(Language language, bool areAllKnown) {
    std::ifstream list(Bench::sourceFolder() / "tools/bench/voices.txt");
    std::vector<Voice> voices;
    const auto unheard = leftOut();
    for (std::string line; std::getline(list, line);) {
        const auto fields = Text::split(line, " ");
        if (fields.size() == 5 && fields[0] == "from" && fields[1] == editionName(language)) {
            const bool isLearnt = areAllKnown || (unheard && fields[4] != *unheard);
            voices.push_back({fields[4], fields[2].starts_with("asterisk-") || isLearnt});
        }
    }
    if (unheard && std::ranges::none_of(voices, [&](const Voice& voice) { return voice.name == *unheard; })) {
        throw std::runtime_error("KIVOZAM_LEFT_OUT is no voice of the language");
    }
    return voices;
}

// A recording as a speaking turn hears it when it is played into the microphone: then quiet, until the turn ends.
// Some recordings hold no quiet of their own, and without it they are no voice at all.
Utterance asInATurn(Utterance recording) {
    constexpr double quietSeconds = 0.4;
    recording.samples.resize(recording.samples.size() + static_cast<std::size_t>(quietSeconds * recording.rate));
    return recording;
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

// For both scorers, KIVOZAM_SCORES=FILE keeps what each of them heard in FILE and reads it from there when it is there,
// so that another way of putting the two together or of deciding is measured on the same hearing in seconds rather
// than minutes. The file belongs to one network and one build of the themes: name another for another.
class KeptScores {
public:
    using Pair = std::pair<std::vector<PhraseScore>, std::vector<PhraseScore>>;

    KeptScores() {
        const char* chosen = std::getenv("KIVOZAM_SCORES");
        if (!chosen) return;
        file = chosen;
        std::ifstream in(file);
        while (in && in.peek() != std::char_traits<char>::eof()) {
            const std::string key = field(in, '\n');
            Pair pair{read(in), read(in)};
            kept.emplace(key, std::move(pair));
        }
    }

    ~KeptScores() {
        if (file.empty() || !added) return;
        std::ofstream out(file);
        out.precision(9);
        for (const auto& [key, pair] : kept) {
            out << key << '\n';
            write(out, pair.first);
            write(out, pair.second);
        }
    }
    KeptScores(const KeptScores&) = delete;
    KeptScores& operator=(const KeptScores&) = delete;

    // The sound and the theme, as a key.
    static std::string keyOf(const Utterance& sound, const std::string& theme) {
        std::uint64_t hash = 1469598103934665603ULL;
        for (const float sample : sound.samples) {
            std::uint32_t bits = 0;
            std::memcpy(&bits, &sample, sizeof bits);
            hash = (hash ^ bits) * 1099511628211ULL;
        }
        return theme + " " + std::to_string(sound.samples.size()) + " " + std::to_string(hash);
    }

    template <class Score>
    Pair get(const std::string& key, Score score) {
        if (file.empty()) return score();
        if (const auto found = kept.find(key); found != kept.end()) return found->second;
        added = true;
        return kept.emplace(key, score()).first->second;
    }

private:
    static std::string field(std::istream& in, char end = '\t') {
        std::string text;
        std::getline(in, text, end);
        return text;
    }
    static std::vector<PhraseScore> read(std::istream& in) {
        std::vector<PhraseScore> scores(std::stoul(field(in, '\n')));
        for (auto& score : scores) {
            score.line = field(in);
            score.cost = std::stof(field(in));
            score.frames = std::stoi(field(in));
            score.words.resize(std::stoul(field(in, '\n')));
            for (auto& word : score.words) {
                word.text = field(in);
                word.cost = std::stof(field(in));
                word.frames = std::stoi(field(in, '\n'));
            }
        }
        return scores;
    }
    static void write(std::ostream& out, const std::vector<PhraseScore>& scores) {
        out << scores.size() << '\n';
        for (const auto& score : scores) {
            out << score.line << '\t' << score.cost << '\t' << score.frames << '\t' << score.words.size() << '\n';
            for (const auto& word : score.words) out << word.text << '\t' << word.cost << '\t' << word.frames << '\n';
        }
    }

    std::string file;
    std::map<std::string, Pair> kept;
    bool added = false;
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

    Tally& operator+=(const Tally& other) {
        right += other.right;
        high += other.high;
        tries += other.tries;
        wrong += other.wrong;
        wrongTries += other.wrongTries;
        noise += other.noise;
        own += other.own;
        ownTries += other.ownTries;
        return *this;
    }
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

// KIVOZAM_REFUSED lists the right words of a voice left out that its limits refuse, with the phrases heard best, so
// that what a class of refusals has in common can be seen: for each, its place, how far it is behind the best, its cost
// per frame and its frames; for the right one, marked, each word's cost per frame (of at least 25) and frames.
void printRefused(Language language, const std::vector<const Heard*>& heard, const Decision::Limits& limits) {
    const Decision::Limits anything{.worstCostPerFrame = 1e9F, .worstCostPerFrameOfAWord = 1e9F};
    for (const Heard* one : heard) {
        if (one->key.empty() || one->plain.empty()) continue;
        const Catalogue::Topic& theme = *Catalogue::find(language, one->theme);
        const Catalogue::Word& word = *theme.find(one->key);
        if (accepts(one->plain, theme, word, limits)) continue;
        const float best = one->plain.front().cost;
        const float lead = one->plain[one->plain.size() / 2].cost - best;
        std::printf("  refused %s %s \"%s\" (lead %.0f, %zu phrases):", one->voice.c_str(), one->theme.c_str(),
                    word.target.c_str(), lead, one->plain.size());
        int rank = 0;
        for (const auto& score : one->plain) {
            const bool isRight = accepts({score}, theme, word, anything);
            if (rank < 3 || isRight) {
                std::printf(" %s%d \"%s\" %.0f %.1f/%d", isRight ? "*" : "", rank, score.line.c_str(),
                            score.cost - best, score.cost / static_cast<float>(std::max(score.frames, 1)),
                            score.frames);
                if (isRight) {
                    for (const auto& said : score.words) {
                        std::printf(" [%s %.1f/%d]", said.text.c_str(), said.cost / std::max(said.frames, 25),
                                    said.frames);
                    }
                }
            }
            if (isRight && rank >= 3) break;
            ++rank;
        }
        std::printf("\n");
    }
}

// The tally of each group of recordings (a voice, the app's own voice, the noises) at every limits of the grid, so that
// the limits for any set of voices are chosen by adding up.
using Tallies = std::map<std::string, std::vector<Tally>>;

Tallies talliesOf(Language language, const std::vector<Heard>& heard, const std::vector<Decision::Limits>& grid) {
    std::map<std::string, std::vector<const Heard*>> groups;
    for (const Heard& one : heard) groups[one.voice].push_back(&one);
    Tallies result;
    for (const auto& [voice, members] : groups) {
        auto& row = result[voice];
        for (const auto& limits : grid) row.push_back(tally(language, members, limits));
    }
    return result;
}

Tally sumOf(const Tallies& tallies, const std::vector<std::string>& voices, std::size_t place) {
    Tally sum;
    for (const auto& voice : voices) {
        if (const auto row = tallies.find(voice); row != tallies.end()) sum += row->second[place];
    }
    return sum;
}

// The place in the grid of the limits that accept the most right words of these voices, plain and high, among those
// that keep their other words at most this common and noise out.
std::size_t choose(const Tallies& tallies, const std::vector<std::string>& voices, std::size_t places,
                   double otherWordShare) {
    std::size_t best = 0;
    double bestValue = -std::numeric_limits<double>::infinity();
    for (std::size_t place = 0; place < places; ++place) {
        const Tally result = sumOf(tallies, voices, place);
        const bool isSafe = result.wrongPercent() <= otherWordShare && result.noise == 0;
        const double value = isSafe ? result.rightPercent() + result.highPercent() : -1000 - result.wrongPercent();
        if (value > bestValue) {
            bestValue = value;
            best = place;
        }
    }
    return best;
}

// Variants of espeak-ng that the networks' training did not use. Their words are measured with the limits chosen on
// every recorded voice, and choose nothing: they come from the synthesiser that the networks learnt most voices from,
// so they would make loose limits look safe.
constexpr const char* unheardVariants[] = {"Edward", "anika"};

// A text said by a variant of espeak-ng, as it is and 400 cents higher, as the recordings are.
std::pair<Utterance, Utterance> synthesized(Language language, const std::string& variant, const std::string& text) {
    const fs::path folder = Bench::buildFolder() / "voices-work";
    fs::create_directories(folder);
    const fs::path spoken = folder / "synthesized.wav";
    const fs::path high = folder / "synthesized-high.wav";
    const std::string voice = std::string(languageCode(language)) + "+" + variant;
    if (QProcess::execute("espeak-ng", {"-v", voice.c_str(), "-s", "150", "-w", spoken.c_str(), "--",
                                        QString::fromStdString(Catalogue::respelled(language, text))}) != 0 ||
        QProcess::execute("ffmpeg", {"-nostdin", "-v", "error", "-y", "-i", spoken.c_str(), "-af",
                                     "aresample=44100,asetrate=55563,aresample=44100,atempo=0.7937", high.c_str()}) !=
            0) {
        throw std::runtime_error("espeak-ng or ffmpeg failed");
    }
    return {loadSound(spoken), loadSound(high)};
}

// Ways to the microphone for the app's own voice, as ffmpeg filters of a sound at `rate` samples a second.
struct Way {
    std::string name;
    std::string filter;
};

std::vector<Way> waysAt(int rate) {
    // Formants 18 % higher, as a child's shorter vocal tract puts them, and the pitch raised by this much.
    const auto shorterTract = [rate](double pitch) {
        const double tract = 1.18;
        return "asetrate=" + std::to_string(static_cast<int>(rate * tract)) + ",aresample=" + std::to_string(rate) +
               ",atempo=" + std::to_string(1 / tract) + ",rubberband=pitch=" + std::to_string(pitch / tract) +
               ":formant=preserved";
    };
    return {
        {"in a room", "aecho=0.8:0.9:23|41|67|97:0.5|0.35|0.25|0.15"},
        {"through a small microphone", "highpass=f=300,lowpass=f=3400,equalizer=f=2000:t=q:w=1:g=6"},
        {"500 cents higher", "rubberband=pitch=1.335:formant=preserved"},
        {"a quarter slower", "atempo=0.75"},
        {"a third faster", "atempo=1.33"},
        {"a shorter vocal tract", shorterTract(1)},
        {"a child: a shorter vocal tract, 700 cents higher", shorterTract(1.5)},
    };
}

// The sound heard each way, in the order of `waysAt`.
std::vector<Utterance> heardEachWay(const Utterance& sound) {
    const fs::path folder = Bench::buildFolder() / "voices-work";
    fs::create_directories(folder);
    pack::writeFile(folder / "own.wav", WaveEncoder().encode(sound.samples, 1, 16, sound.rate));
    const auto ways = waysAt(sound.rate);
    std::string graph = "[0:a]asplit=" + std::to_string(ways.size());
    for (std::size_t place = 0; place < ways.size(); ++place) graph += "[in" + std::to_string(place) + "]";
    QStringList arguments{"-nostdin", "-v", "error", "-y", "-i", (folder / "own.wav").c_str(), "-filter_complex"};
    for (std::size_t place = 0; place < ways.size(); ++place) {
        graph += ";[in" + std::to_string(place) + "]" + ways[place].filter + "[out" + std::to_string(place) + "]";
    }
    arguments << QString::fromStdString(graph);
    for (std::size_t place = 0; place < ways.size(); ++place) {
        arguments << "-map" << QString::fromStdString("[out" + std::to_string(place) + "]")
                  << (folder / ("own-" + std::to_string(place) + ".wav")).c_str();
    }
    if (QProcess::execute("ffmpeg", arguments) != 0) throw std::runtime_error("ffmpeg could not change the voice");
    std::vector<Utterance> result;
    for (std::size_t place = 0; place < ways.size(); ++place) {
        result.push_back(loadSound(folder / ("own-" + std::to_string(place) + ".wav")));
    }
    return result;
}

}  // namespace

std::vector<Decision::Limits> limitsAround(const Decision::Limits& usual) {
    // KIVOZAM_WORD_LIMIT keeps the worst cost per frame of a word at that share of the usual one.
    std::vector<float> words{0.5f, 0.65f, 0.8f, 1.0f, 1.25f, 1.6f, 2.0f};
    if (const char* word = std::getenv("KIVOZAM_WORD_LIMIT")) words = {std::stof(word)};
    std::vector<Decision::Limits> grid;
    for (const float frame : {0.4f, 0.5f, 0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.15f, 1.3f, 1.5f, 1.75f, 2.0f}) {
        for (const float lead : {0.1f, 0.25f, 0.5f, 0.75f, 1.0f, 1.5f, 2.0f, 3.0f}) {
            for (const float word : words) {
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
    const auto voices = voicesOf(language, scorer.isTunedOnPeople);
    std::vector<Heard> heard;
    for (const Voice& voice : voices) {
        for (const auto& file : pack::filesBelow(folder / "plain" / voice.name)) {
            const auto name = Text::split(file.filename().string(), ".");
            const Utterance plain = asInATurn(loadSound(file));
            const Utterance high = asInATurn(loadSound(folder / "high" / voice.name / file.filename()));
            heard.push_back({voice.name, name[0], name[1], scorer.score(plain, name[0]), scorer.score(high, name[0])});
        }
    }
    std::set<std::string> themes;
    for (const Heard& one : heard) themes.insert(one.theme);
    // The app's own voice, plain and through the ways to the microphone, which only check the limits chosen. A network
    // tuned for one voice left out is measured on that voice alone: it is not the app's.
    std::vector<Heard> checks;
    const auto ways = waysAt(44100);
    const bool checksTheApp = !leftOut();
    for (const auto& key : themes) {
        if (!checksTheApp || !Catalogue::isFinished(key)) continue;
        const auto& words = Catalogue::find(language, key)->words;
        for (std::size_t place = 0; place < words.size(); ++place) {
            const auto& word = words[place];
            const Utterance sound = ownVoice(key, "sound", word.target);
            heard.push_back({ownVoiceName, key, word.key, scorer.score(sound, key), {}});
            // Every third word is enough for a check.
            if (place % 3 != 0) continue;
            const auto changed = heardEachWay(sound);
            for (std::size_t way = 0; way < ways.size(); ++way) {
                checks.push_back({ways[way].name, key, word.key, scorer.score(changed[way], key), {}});
            }
        }
    }
    for (const char* theme : {"numbers020", "colors", "alphabet"}) {
        for (const auto& noise : steadyNoises()) heard.push_back({"", theme, "", scorer.score(noise, theme), {}});
    }
    // Every other word of the same themes in the synthetic voices never heard.
    std::vector<Heard> synthetic;
    for (const char* variant : unheardVariants) {
        for (const auto& key : themes) {
            if (!checksTheApp || !Catalogue::isFinished(key)) continue;
            const auto& words = Catalogue::find(language, key)->words;
            for (std::size_t place = 0; place < words.size(); place += 2) {
                const auto [plain, high] = synthesized(language, variant, words[place].target);
                synthetic.push_back({std::string("espeak-ng ") + variant, key, words[place].key,
                                     scorer.score(plain, key), scorer.score(high, key)});
            }
        }
    }

    const std::string language2(languageCode(language));
    const Tallies tallies = talliesOf(language, heard, scorer.grid);
    const std::size_t places = scorer.grid.size();
    std::vector<std::string> everyone{"", ownVoiceName};
    for (const Voice& voice : voices) everyone.push_back(voice.name);
    const std::size_t forAll = choose(tallies, everyone, places, otherWordWhenChoosing());
    const Decision::Limits& limitsForAll = scorer.grid[forAll];
    std::printf("%s, %s: limits %.1f %.1f %.2f chosen on every voice, which accept %.1f %% of the app's own voice\n",
                language2.c_str(), scorer.name.c_str(), limitsForAll.worstCostPerFrame,
                limitsForAll.worstCostPerFrameOfAWord, limitsForAll.shareOfLead,
                sumOf(tallies, everyone, forAll).ownPercent());

    // Every voice left out in turn, with the limits chosen on the others at each share of their other words.
    std::map<double, Tally> curve;
    for (const Voice& voice : voices) {
        if (voice.isKnown) continue;
        std::vector<std::string> others;
        for (const auto& name : everyone) {
            if (name != voice.name) others.push_back(name);
        }
        const std::vector<std::string> own{voice.name, ""};
        for (const double share : otherWordShares)
            curve[share] += sumOf(tallies, own, choose(tallies, others, places, share));

        const std::size_t place = choose(tallies, others, places, otherWordWhenChoosing());
        const Decision::Limits& limits = scorer.grid[place];
        const Tally result = sumOf(tallies, own, place);
        std::vector<const Heard*> ownHeard;
        for (const Heard& one : heard) {
            if (one.voice == voice.name || one.key.empty()) ownHeard.push_back(&one);
        }
        const Tally usual = tally(language, ownHeard, scorer.usual);
        int bestIsRight = 0;
        for (const Heard* one : ownHeard) {
            const Catalogue::Topic& theme = *Catalogue::find(language, one->theme);
            if (one->key.empty() || one->plain.empty()) continue;
            const bool right = accepts({one->plain.front()}, theme, *theme.find(one->key),
                                       {.worstCostPerFrame = 1e9F, .worstCostPerFrameOfAWord = 1e9F});
            bestIsRight += right;
            if (!right && std::getenv("KIVOZAM_WRONG_BEST")) {
                std::printf("  wrong best %s %s \"%s\": \"%s\"", one->voice.c_str(), one->theme.c_str(),
                            one->key.c_str(), one->plain.front().line.c_str());
                for (std::size_t rank = 1; rank < one->plain.size(); ++rank) {
                    if (accepts({one->plain[rank]}, theme, *theme.find(one->key),
                                {.worstCostPerFrame = 1e9F, .worstCostPerFrameOfAWord = 1e9F})) {
                        std::printf(" right %zu at %.0f", rank, one->plain[rank].cost - one->plain.front().cost);
                        break;
                    }
                }
                std::printf("\n");
            }
        }
        std::printf("%s %s: the best phrase is the right one for %d\n", language2.c_str(), voice.name.c_str(),
                    bestIsRight);
        if (std::getenv("KIVOZAM_REFUSED")) printRefused(language, ownHeard, limits);
        const std::string row = language2 + " " + voice.name + " (" + std::to_string(result.tries) + "), ";
        std::printf(
            "%s%s: limits %.1f %.1f %.2f, which accept %.1f %% of the app's own voice; with the usual limits "
            "%.1f %.1f %.1f %%\n",
            row.c_str(), scorer.name.c_str(), limits.worstCostPerFrame, limits.worstCostPerFrameOfAWord,
            limits.shareOfLead, sumOf(tallies, others, place).ownPercent(), usual.rightPercent(), usual.highPercent(),
            usual.wrongPercent());
        Bench::atLeast(row + "right word accepted", result.rightPercent(), rightWordGoal, "%");
        Bench::atLeast(row + "400 cents higher", result.highPercent(), highVoiceGoal, "%");
        Bench::atMost(row + "another word of the theme", result.wrongPercent(), otherWordGoal, "%");
        Bench::atMost(row + "silence or steady noise", result.noise, 0, "times");
    }

    if (curve.empty()) {
        std::printf("%s, %s: no voice is new to it; KIVOZAM_LEFT_OUT measures a network tuned without one\n",
                    language2.c_str(), scorer.name.c_str());
    } else {
        std::printf(
            "%s, %s, every voice left out: limits chosen to take at most this share of the other voices' other "
            "words: right words / 400 cents higher / other words accepted, in %%\n",
            language2.c_str(), scorer.name.c_str());
        for (const auto& [share, pooled] : curve) {
            std::printf("  %.1f %%: %.1f / %.1f / %.2f (%d right words, %d others)\n", share, pooled.rightPercent(),
                        pooled.highPercent(), pooled.wrongPercent(), pooled.tries, pooled.wrongTries);
        }
        const Tally& pooled = curve.at(otherWordWhenChoosing());
        const std::string all = language2 + " every voice left out (" + std::to_string(pooled.tries) + "), ";
        Bench::atLeast(all + "right word accepted", pooled.rightPercent(), rightWordGoal, "%");
        Bench::atLeast(all + "400 cents higher (no target)", pooled.highPercent(), 0, "%");
        Bench::atMost(all + "another word of the theme", pooled.wrongPercent(), otherWordGoal, "%");
    }

    if (!checksTheApp) return;
    for (const char* variant : unheardVariants) {
        const std::string name = std::string("espeak-ng ") + variant;
        std::vector<const Heard*> those;
        for (const Heard& one : synthetic) {
            if (one.voice == name) those.push_back(&one);
        }
        const Tally result = tally(language, those, limitsForAll);
        const std::string row = language2 + " " + name + " (" + std::to_string(result.tries) + "), ";
        Bench::atLeast(row + "right word accepted", result.rightPercent(), rightWordGoal, "%");
        Bench::atLeast(row + "400 cents higher (no target)", result.highPercent(), 0, "%");
        Bench::atMost(row + "another word of the theme", result.wrongPercent(), otherWordGoal, "%");
    }

    // A check only: the app's own voice through each way, with the limits chosen on every voice.
    for (const auto& way : ways) {
        std::vector<const Heard*> those;
        for (const Heard& one : checks) {
            if (one.voice == way.name) those.push_back(&one);
        }
        const Tally result = tally(language, those, limitsForAll);
        const std::string row = language2 + " own voice " + way.name + " (" + std::to_string(result.tries) + "), ";
        Bench::atLeast(row + "right word accepted (no target)", result.rightPercent(), 0, "%");
        Bench::atMost(row + "another word of the theme (no target)", result.wrongPercent(), 100, "%");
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
        isTunedOnPeople =
            !std::is_same_v<Kind, SphinxScorer> && acousticModel.empty() && pack::isTunedOnPeople(language);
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

// The weight of the phoneme network beside the English model: the app's, or the one that KIVOZAM_WEIGHT gives, so that
// the weight can be chosen with each voice left out as the limits are.
float networkWeight() {
    const char* chosen = std::getenv("KIVOZAM_WEIGHT");
    return chosen ? std::stof(chosen) : CombinedScorer::networkWeight();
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
        isTunedOnPeople = phonemes.isTunedOnPeople;
    }

    [[nodiscard]] std::vector<PhraseScore> score(const Utterance& sound, const std::string& theme) const override {
        auto [heard, network] = kept.get(KeptScores::keyOf(sound, theme), [&] {
            return KeptScores::Pair{english.score(sound, theme), phonemes.score(sound, theme)};
        });
        // KIVOZAM_FRESH=network hears with the network again beside the English model's kept scores.
        if (const char* fresh = std::getenv("KIVOZAM_FRESH"); fresh && std::string(fresh) == "network") {
            network = phonemes.score(sound, theme);
        }
        return CombinedScorer::combined(std::move(heard), network, weight);
    }

private:
    mutable KeptScores kept;
    ThemeScorer english;
    ThemeScorer phonemes;
    float weight = networkWeight();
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
