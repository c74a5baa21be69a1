#include "platform/backends/sphinx/PhraseScorer.h"

#include <algorithm>
#include <cmath>

#include "platform/PhraseList.h"
#include "platform/backends/sphinx/VoiceSignal.h"

namespace kz {
namespace {

// The model was trained on adults. Played slower, a child's voice comes down to theirs.
std::vector<double> slowdownsForPitch(std::optional<double> pitch) {
    constexpr double highestManHertz = 170;
    constexpr double highestWomanHertz = 235;
    if (!pitch) return {1, 1.22};
    if (*pitch < highestManHertz) return {1, 1.1};
    if (*pitch < highestWomanHertz) return {1.1, 1.22};
    return {1.22, 1.35};
}

std::vector<double> slowdownsFor(const Utterance& speech) {
    // Scoring a long sentence twice would keep the child waiting.
    constexpr double longestSecondsScoredTwice = 2;
    auto both = slowdownsForPitch(VoiceSignal::pitchOf(speech));
    if (static_cast<double>(speech.samples.size()) <= longestSecondsScoredTwice * speech.rate) return both;
    return {(both.front() + both.back()) / 2};
}

// Back to the time in which it was spoken, so that the slowdowns can be compared.
void speedUp(PhraseScore& score, double slowdown) {
    const auto shorten = [slowdown](auto& part) {
        part.cost = static_cast<float>(part.cost / slowdown);
        part.frames = static_cast<int>(std::lround(part.frames / slowdown));
    };
    shorten(score);
    std::ranges::for_each(score.words, shorten);
}

}  // namespace

PhraseScorer::PhraseScorer(const SpeechModel& model)
    : folder(model.acousticModel), acousticModel(folder, model.workFolder) {}

std::vector<PhraseModel> PhraseScorer::phrasesOf(const SpeechModel& model, bool withSentences) const {
    const Lexicon lexicon(model, acousticModel.phones());
    const PhraseList list = PhraseList::read(model.phrases);
    std::vector<PhraseModel> phrases;
    for (const auto& line : list.words) phrases.emplace_back(line, lexicon, acousticModel.phones());
    if (withSentences) {
        for (const auto& line : list.sentences) phrases.emplace_back(line, lexicon, acousticModel.phones());
    }
    return phrases;
}

std::vector<PhraseScore> PhraseScorer::score(const Utterance& recording, const std::vector<PhraseModel>& phrases) {
    const auto speech = VoiceSignal::trimmed(recording);
    if (!speech) return {};

    std::map<std::string, PhraseScore> best;
    for (const double slowdown : slowdownsFor(*speech)) {
        const auto costs = acousticModel.score(VoiceSignal::resampled(*speech, AcousticModel::sampleRate, slowdown));
        const auto background = Background::of(costs, acousticModel.phones());
        for (const auto& phrase : phrases) {
            auto score = phrase.align(costs, background);
            if (!score) continue;
            speedUp(*score, slowdown);
            const auto [kept, isFirst] = best.try_emplace(score->line, *score);
            if (score->cost < kept->second.cost) kept->second = *score;
        }
    }

    std::vector<PhraseScore> scores;
    scores.reserve(best.size());
    for (auto& entry : best) scores.push_back(std::move(entry.second));
    std::ranges::stable_sort(scores, {}, &PhraseScore::cost);
    return scores;
}

}  // namespace kz
