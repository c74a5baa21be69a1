#pragma once

#include <Eigen/Core>
#include <optional>
#include <string>
#include <vector>

#include "platform/backends/speech/PhraseScore.h"

namespace kz {

// One line of a theme, in all the ways that it may be said, as sequences of the network's phonemes.
class PhonemePhrase {
public:
    struct Word {
        std::string text;
        // Indices of the network's outputs, from 1; 0 is "no phoneme".
        std::vector<int> phonemes;
        // An article, which does not count on its own.
        bool isOptional = false;
    };
    using Saying = std::vector<Word>;

    PhonemePhrase(std::string line, std::vector<Saying> sayings);

    [[nodiscard]] const std::string& line() const { return text; }

    // The best alignment of any saying with the sound, against the network's best guess in every frame: with it
    // costing nothing, the cost is in tenths of a nat. `logProbabilities` has a column per frame. Each phoneme of the
    // saying takes `rewardPerPhoneme` nats off the phrase's cost, so that a long phrase is not outdone by a short one
    // merely for having more phonemes to miss. None when the sound has too few frames for every saying.
    [[nodiscard]] std::optional<PhraseScore> align(const Eigen::MatrixXf& logProbabilities, int speechFrames,
                                                   float rewardPerPhoneme = 0) const;

private:
    std::string text;
    std::vector<Saying> sayings;
};

}  // namespace kz
