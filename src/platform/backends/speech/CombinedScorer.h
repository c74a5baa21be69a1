#pragma once

#include "platform/backends/phonemes/PhonemeScorer.h"
#include "platform/backends/sphinx/SphinxScorer.h"

namespace kz {

// The English acoustic model and the phoneme network together: each phrase costs what it costs with the one plus,
// brought to the same scale, what it costs with the other. The limits are those of the model folder's "limits.txt".
class CombinedScorer : public Scorer {
public:
    static constexpr const char* limitsFile = "limits.txt";

    // Throws std::runtime_error.
    explicit CombinedScorer(const SpeechModel& model);

    [[nodiscard]] bool serves(const SpeechModel& model) const override { return english.serves(model); }
    void prepare(const Phrases& phrases) override;
    std::vector<PhraseScore> score(const Utterance& recording, const std::vector<Phrases>& themes) override;
    [[nodiscard]] Decision::Limits limits() const override { return chosen; }

    // How much more a frame costs with the English model than with the phoneme network, at the limits of each: the
    // network's costs count this many times over beside the English model's.
    static float networkWeight();

    // Adds `phonemes`' costs, `weight` times over, to those of the same lines in `english`, which loses the lines that
    // `phonemes` lacks.
    static std::vector<PhraseScore> combined(std::vector<PhraseScore> english, const std::vector<PhraseScore>& phonemes,
                                             float weight = networkWeight());

private:
    SphinxScorer english;
    PhonemeScorer phonemes;
    Decision::Limits chosen;
};

}  // namespace kz
