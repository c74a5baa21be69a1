#include "platform/backends/speech/CombinedScorer.h"

#include <algorithm>
#include <fstream>
#include <future>

namespace kz {
namespace {

// "limits.txt" holds, on one line, the worst cost per frame, per frame of a word, the share of the lead, and the
// smallest and largest lead.
Decision::Limits limitsIn(const std::filesystem::path& file) {
    std::ifstream input(file);
    Decision::Limits limits;
    input >> limits.worstCostPerFrame >> limits.worstCostPerFrameOfAWord >> limits.shareOfLead >> limits.smallestLead >>
        limits.largestLead;
    if (!input || limits.worstCostPerFrame <= 0 || limits.worstCostPerFrameOfAWord <= 0 || limits.shareOfLead <= 0 ||
        limits.smallestLead <= 0 || limits.largestLead < limits.smallestLead) {
        throw std::runtime_error("Speech recognition: cannot read " + file.string());
    }
    return limits;
}

}  // namespace

float CombinedScorer::networkWeight() {
    return Decision::Limits().worstCostPerFrame / PhonemeScorer::ownLimits().worstCostPerFrame;
}

CombinedScorer::CombinedScorer(const SpeechModel& model)
    : english(model), phonemes(model), chosen(limitsIn(model.acousticModel / limitsFile)) {}

void CombinedScorer::prepare(const Phrases& phrases) {
    english.prepare(phrases);
    phonemes.prepare(phrases);
}

std::vector<PhraseScore> CombinedScorer::combined(std::vector<PhraseScore> english,
                                                  const std::vector<PhraseScore>& phonemes, float weight) {
    const float share = weight;
    std::erase_if(english, [&](PhraseScore& score) {
        const auto other = std::ranges::find(phonemes, score.line, &PhraseScore::line);
        if (other == phonemes.end()) return true;
        score.cost += share * other->cost;
        for (auto& word : score.words) {
            const auto same = std::ranges::find(other->words, word.text, &PhraseScore::Word::text);
            if (same == other->words.end()) continue;
            // Per frame of the English model's alignment, which may give the word another length.
            word.cost +=
                share * same->cost * static_cast<float>(word.frames) / static_cast<float>(std::max(same->frames, 1));
        }
        return false;
    });
    std::ranges::stable_sort(english, {}, &PhraseScore::cost);
    return english;
}

// The network hears on a thread of its own while the English model does, so that the child waits only for the slower.
std::vector<PhraseScore> CombinedScorer::score(const Utterance& recording, const std::vector<Phrases>& themes) {
    auto network = std::async(std::launch::async, [&] { return phonemes.score(recording, themes); });
    auto heard = english.score(recording, themes);
    return combined(std::move(heard), network.get());
}

}  // namespace kz
