#include "platform/backends/sphinx/PhraseScorer.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <thread>

#include "platform/PhraseList.h"
#include "platform/backends/speech/VoiceSignal.h"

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

// The phrases are aligned on this many threads, the recogniser's own included. A frame thread and an animation are left
// a core of their own.
std::size_t alignmentThreads() {
    constexpr unsigned mostThreads = 4;
    const unsigned cores = std::thread::hardware_concurrency();
    return std::clamp(cores > 1 ? cores - 1 : 1U, 1U, mostThreads);
}

// Runs `work(0)` to `work(count - 1)` on up to `threads` threads, this one included, and passes on the first error.
template <class Work>
void runSpread(std::size_t count, std::size_t threads, const Work& work) {
    std::atomic<std::size_t> next = 0;
    const auto takeTurns = [&] {
        for (std::size_t index = next++; index < count; index = next++) work(index);
    };
    std::vector<std::future<void>> helpers;
    for (std::size_t helper = 1; helper < std::min(threads, count); ++helper) {
        helpers.push_back(std::async(std::launch::async, takeTurns));
    }
    std::exception_ptr error;
    try {
        takeTurns();
    } catch (...) {
        error = std::current_exception();
        next = count;
    }
    for (auto& helper : helpers) {
        try {
            helper.get();
        } catch (...) {
            if (!error) error = std::current_exception();
        }
    }
    if (error) std::rethrow_exception(error);
}

}  // namespace

PhraseScorer::PhraseScorer(const SpeechModel& model)
    : folder(model.acousticModel),
      acousticModels{AcousticModel(folder, model.workFolder), AcousticModel(folder, model.workFolder)} {}

std::vector<PhraseModel> PhraseScorer::phrasesOf(const SpeechModel& model, bool withSentences) const {
    const PhoneSet& phones = acousticModels.front().phones();
    const Lexicon lexicon(model, phones);
    const PhraseList list = PhraseList::read(model.phrases);
    std::vector<PhraseModel> phrases;
    for (const auto& line : list.words) phrases.emplace_back(line, lexicon, phones);
    if (withSentences) {
        for (const auto& line : list.sentences) phrases.emplace_back(line, lexicon, phones);
    }
    return phrases;
}

std::vector<PhraseScore> PhraseScorer::score(const Utterance& recording, const std::vector<PhraseModel>& phrases) {
    const auto speech = VoiceSignal::trimmed(recording);
    if (!speech) return {};

    // Each speed is heard by its own model, and every phrase is aligned with a speed as soon as that speed has been
    // heard, side by side. The result is the same as one after the other.
    const auto slowdowns = slowdownsFor(*speech);
    struct Hearing {
        SenoneCosts costs;
        Background background;
    };
    const auto hear = [&](std::size_t pass) {
        AcousticModel& acousticModel = acousticModels.at(pass);
        auto costs = acousticModel.score(VoiceSignal::resampled(*speech, AcousticModel::sampleRate, slowdowns[pass]));
        auto background = Background::of(costs, acousticModel.phones());
        return Hearing{std::move(costs), std::move(background)};
    };
    std::vector<std::shared_future<Hearing>> hearings;
    for (std::size_t pass = 0; pass < slowdowns.size(); ++pass) {
        hearings.push_back(std::async(std::launch::async, hear, pass).share());
    }
    std::vector<std::optional<PhraseScore>> aligned(slowdowns.size() * phrases.size());
    runSpread(aligned.size(), alignmentThreads(), [&](std::size_t task) {
        const Hearing& hearing = hearings[task / phrases.size()].get();
        aligned[task] = phrases[task % phrases.size()].align(hearing.costs, hearing.background);
    });

    BestPerLine best;
    for (std::size_t task = 0; task < aligned.size(); ++task) {
        auto& score = aligned[task];
        if (!score) continue;
        speedUp(*score, slowdowns[task / phrases.size()]);
        best.offer(*score);
    }
    return std::move(best).sorted();
}

}  // namespace kz
