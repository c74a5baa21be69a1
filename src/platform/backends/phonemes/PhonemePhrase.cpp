#include "platform/backends/phonemes/PhonemePhrase.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace kz {
namespace {

constexpr int blank = 0;
constexpr int noWord = -1;
constexpr float unreachable = std::numeric_limits<float>::infinity();
// What a frame of other speech costs before or after the phrase, in nats: a breath or an "um" is forgiven, half of
// another word is not.
constexpr float otherSpeechCost = 2.5f;
constexpr float tenthsOfANat = 10;

struct Alignment {
    float cost = unreachable;
    // The word that each frame went to, or `noWord`, and what the frame cost there.
    std::vector<int> words;
    std::vector<float> costs;
};

// Connectionist temporal classification, best path only: the states are a blank before, between and after the
// phonemes, and each phoneme. A frame stays, moves on by one, or skips a blank between two different phonemes. The
// first and the last blank also take other speech, at a price.
Alignment aligned(const Eigen::MatrixXf& costs, const std::vector<int>& phonemes, const std::vector<int>& wordOf) {
    const auto frames = static_cast<int>(costs.cols());
    const int states = 2 * static_cast<int>(phonemes.size()) + 1;
    if (frames < static_cast<int>(phonemes.size())) return {};
    const auto output = [&](int state) { return state % 2 == 0 ? blank : phonemes[state / 2]; };
    const auto costAt = [&](int frame, int state) {
        const float cost = costs(output(state), frame);
        return state == 0 || state == states - 1 ? std::min(cost, otherSpeechCost) : cost;
    };

    std::vector<float> totals(states, unreachable);
    std::vector<float> before(states);
    // Per frame and state, how many states back the best path came from.
    std::vector<std::uint8_t> steps(static_cast<std::size_t>(frames) * states, 0);
    totals[0] = costAt(0, 0);
    if (states > 1) totals[1] = costAt(0, 1);
    for (int frame = 1; frame < frames; ++frame) {
        std::swap(totals, before);
        for (int state = 0; state < states; ++state) {
            float best = before[state];
            std::uint8_t step = 0;
            if (state >= 1 && before[state - 1] < best) {
                best = before[state - 1];
                step = 1;
            }
            if (state >= 2 && state % 2 == 1 && output(state) != output(state - 2) && before[state - 2] < best) {
                best = before[state - 2];
                step = 2;
            }
            totals[state] = best + costAt(frame, state);
            steps[static_cast<std::size_t>(frame) * states + state] = step;
        }
    }

    int state = states - 1;
    if (states > 1 && totals[states - 2] < totals[state]) state = states - 2;
    Alignment result{totals[state], std::vector<int>(frames, noWord), std::vector<float>(frames)};
    if (result.cost == unreachable) return result;
    for (int frame = frames - 1; frame >= 0; --frame) {
        // A blank inside the phrase belongs to the word of the phoneme before it.
        if (state > 0 && state < states - 1) result.words[frame] = wordOf[(state - 1) / 2];
        result.costs[frame] = costAt(frame, state);
        state -= steps[static_cast<std::size_t>(frame) * states + state];
    }
    return result;
}

}  // namespace

PhonemePhrase::PhonemePhrase(std::string line, std::vector<Saying> sayings)
    : text(std::move(line)), sayings(std::move(sayings)) {}

std::optional<PhraseScore> PhonemePhrase::align(const Eigen::MatrixXf& logProbabilities, int speechFrames,
                                                float rewardPerPhoneme) const {
    // Measured from the best output of each frame, so that a phrase that fits as well as anything costs nothing.
    const Eigen::MatrixXf costs = (-logProbabilities).rowwise() + logProbabilities.colwise().maxCoeff();
    std::optional<PhraseScore> best;
    for (const Saying& saying : sayings) {
        std::vector<int> phonemes;
        std::vector<int> wordOf;
        for (int word = 0; word < static_cast<int>(saying.size()); ++word) {
            for (const int phoneme : saying[word].phonemes) {
                phonemes.push_back(phoneme);
                wordOf.push_back(word);
            }
        }
        if (phonemes.empty()) continue;
        const Alignment alignment = aligned(costs, phonemes, wordOf);
        if (alignment.cost == unreachable) continue;
        const float cost = (alignment.cost - rewardPerPhoneme * static_cast<float>(phonemes.size())) * tenthsOfANat;
        if (best && cost >= best->cost) continue;

        PhraseScore score{text, cost, speechFrames};
        std::vector<PhraseScore::Word> heard(saying.size());
        for (std::size_t word = 0; word < saying.size(); ++word) heard[word].text = saying[word].text;
        for (int frame = 0; frame < static_cast<int>(alignment.words.size()); ++frame) {
            const int word = alignment.words[frame];
            if (word == noWord) continue;
            heard[word].cost += alignment.costs[frame] * tenthsOfANat;
            ++heard[word].frames;
        }
        for (std::size_t word = 0; word < saying.size(); ++word) {
            if (!saying[word].isOptional) score.words.push_back(heard[word]);
        }
        best = std::move(score);
    }
    return best;
}

}  // namespace kz
