#include "platform/backends/phonemes/PhonemeScorer.h"

#include <fstream>
#include <future>
#include <set>

#include "platform/PhraseList.h"
#include "platform/backends/phonemes/Features.h"
#include "platform/backends/speech/VoiceSignal.h"

namespace kz {
namespace {

constexpr std::size_t mostThemesKept = 12;
// The trimmed sound has this many frames of margin at either end.
constexpr int marginFrames = 50;
constexpr int fewestSpeechFrames = 10;

std::vector<std::string> split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t end = text.find(separator); end != std::string::npos; end = text.find(separator, start)) {
        parts.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    parts.push_back(text.substr(start));
    std::erase(parts, "");
    return parts;
}

// espeak-ng's phonemes, without stress and length, which the network was not taught.
std::string withoutMarks(std::string ipa) {
    for (const std::string_view mark : {"\u02C8", "\u02CC", "\u02D0", "-"}) {
        for (std::size_t place = ipa.find(mark); place != std::string::npos; place = ipa.find(mark, place)) {
            ipa.erase(place, mark.size());
        }
    }
    return ipa;
}

// The words whose unigram is below 0 are articles, which may be left out.
std::set<std::string> optionalWordsIn(const std::filesystem::path& languageModel) {
    std::ifstream input(languageModel);
    std::set<std::string> words;
    for (std::string line; std::getline(input, line);) {
        const auto fields = split(line, ' ');
        if (fields.size() == 2 && fields[0].starts_with('-')) words.insert(fields[1]);
    }
    return words;
}

float rewardIn(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return 0;
    std::ifstream input(file);
    float reward = 0;
    input >> reward;
    if (!input || reward < 0) throw std::runtime_error("Speech recognition: cannot read " + file.string());
    return reward;
}

// The warps of the mel bands at which the network hears, if the language has any beyond 1: numbers above 0 on a line.
std::vector<double> warpsIn(const std::filesystem::path& file) {
    std::error_code error;
    if (!std::filesystem::exists(file, error)) return {1};
    std::ifstream input(file);
    std::vector<double> warps;
    for (double warp = 0; input >> warp;) {
        if (warp <= 0) throw std::runtime_error("Speech recognition: cannot read " + file.string());
        warps.push_back(warp);
    }
    if (!input.eof() || warps.empty()) throw std::runtime_error("Speech recognition: cannot read " + file.string());
    return warps;
}

}  // namespace

bool PhonemeScorer::isModel(const std::filesystem::path& folder) {
    std::error_code error;
    return std::filesystem::exists(folder / fileName, error);
}

PhonemeScorer::PhonemeScorer(const SpeechModel& model)
    : folder(model.acousticModel),
      network(model.acousticModel / fileName),
      rewardPerPhoneme(rewardIn(model.acousticModel / rewardFile)),
      warps(warpsIn(model.acousticModel / warpsFile)) {
    for (std::size_t index = 0; index < network.phonemes().size(); ++index) {
        outputOf[network.phonemes()[index]] = static_cast<int>(index) + 1;
    }
}

Decision::Limits PhonemeScorer::ownLimits() {
    return {.worstCostPerFrame = 10,
            .worstCostPerFrameOfAWord = 16,
            .shareOfLead = 0.2f,
            .smallestLead = 60,
            .largestLead = 600};
}

// A line of the ".ipa" file is "LINE<tab>SAYING<tab>PHONEMES": one way of saying a line of the phrase list, and
// espeak-ng's phonemes for it, a word per blank and a phoneme per "_".
std::vector<PhonemePhrase> PhonemeScorer::read(const Phrases& phrases) const {
    const PhraseList list = PhraseList::read(phrases.model.phrases);
    auto file = phrases.model.dictionary;
    std::ifstream input(file.replace_extension(".ipa"));
    if (!input) throw std::runtime_error("Speech recognition: cannot read " + file.string());
    const auto optional = optionalWordsIn(phrases.model.languageModel);

    std::map<std::string, std::vector<PhonemePhrase::Saying>> sayingsOf;
    for (std::string line; std::getline(input, line);) {
        const auto fields = split(line, '\t');
        if (fields.size() != 3) continue;
        const auto texts = PhraseList::wordsOf(fields[1]);
        const auto spoken = split(withoutMarks(fields[2]), ' ');
        PhonemePhrase::Saying saying;
        for (std::size_t word = 0; word < spoken.size(); ++word) {
            std::vector<int> outputs;
            for (const auto& phoneme : split(spoken[word], '_')) {
                if (const auto found = outputOf.find(phoneme); found != outputOf.end())
                    outputs.push_back(found->second);
            }
            // espeak-ng may join or split words; the phonemes then count as one word.
            if (texts.size() != spoken.size()) {
                if (saying.empty()) saying.push_back({fields[1]});
                std::ranges::copy(outputs, std::back_inserter(saying.back().phonemes));
            } else {
                saying.push_back({texts[word], std::move(outputs), optional.contains(texts[word])});
            }
        }
        sayingsOf[fields[0]].push_back(std::move(saying));
    }

    std::vector<PhonemePhrase> result;
    const auto add = [&](const std::vector<std::string>& lines) {
        for (const auto& line : lines) {
            const auto found = sayingsOf.find(line);
            if (found == sayingsOf.end()) throw std::runtime_error("Speech recognition: no phonemes for " + line);
            result.emplace_back(line, found->second);
        }
    };
    add(list.words);
    if (phrases.withSentences) add(list.sentences);
    return result;
}

const std::vector<PhonemePhrase>& PhonemeScorer::phrasesOf(const Phrases& phrases) {
    const auto key = std::make_pair(phrases.model.phrases, phrases.withSentences);
    if (const auto found = ready.find(key); found != ready.end()) return found->second;
    auto read = this->read(phrases);
    if (ready.size() >= mostThemesKept) ready.clear();
    return ready.emplace(key, std::move(read)).first->second;
}

void PhonemeScorer::prepare(const Phrases& phrases) {
    ready.erase({phrases.model.phrases, phrases.withSentences});
    phrasesOf(phrases);
}

// With the same faint hiss as the English model: where a recording begins or ends close to the voice, its margin is
// digital silence, and the step from there into the room's noise would be heard as a "p".
Eigen::MatrixXf PhonemeScorer::hear(const Utterance& speech, double warp) const {
    const auto samples = VoiceSignal::resampled(speech, Features::rate, 1);
    return network.logProbabilities(Features::logMel(std::vector<float>(samples.begin(), samples.end()), warp));
}

// At each warp of the language, on a thread of its own but the first, the network hears the sound and every phrase is
// aligned with it; the warp whose best phrase costs least is the one of the whole sound, so that no phrase gets a warp
// of its own and a wrong word gains no more from the warps than the right one.
std::vector<PhraseScore> PhonemeScorer::score(const Utterance& recording, const std::vector<Phrases>& themes) {
    const auto speech = VoiceSignal::trimmed(recording);
    if (!speech) return {};
    std::vector<const std::vector<PhonemePhrase>*> phrases;
    for (const auto& theme : themes) phrases.push_back(&phrasesOf(theme));

    const auto scoredAt = [&](double warp) {
        const Eigen::MatrixXf heard = hear(*speech, warp);
        const int speechFrames = std::max(static_cast<int>(heard.cols()) - 2 * marginFrames, fewestSpeechFrames);
        BestPerLine best;
        for (const auto* list : phrases) {
            for (const auto& phrase : *list) {
                if (const auto score = phrase.align(heard, speechFrames, rewardPerPhoneme)) best.offer(*score);
            }
        }
        return std::move(best).sorted();
    };
    std::vector<std::future<std::vector<PhraseScore>>> others;
    for (std::size_t index = 1; index < warps.size(); ++index) {
        others.push_back(std::async(std::launch::async, scoredAt, warps[index]));
    }
    auto chosen = scoredAt(warps.front());
    for (auto& other : others) {
        auto scores = other.get();
        if (!scores.empty() && (chosen.empty() || scores.front().cost < chosen.front().cost))
            chosen = std::move(scores);
    }
    return chosen;
}

}  // namespace kz
