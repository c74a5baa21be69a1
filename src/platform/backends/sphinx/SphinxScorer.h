#pragma once

#include <map>

#include "platform/backends/speech/Scorer.h"
#include "platform/backends/sphinx/PhraseScorer.h"

namespace kz {

// The English acoustic model's scorer, with the phrases of the themes last asked for kept ready.
class SphinxScorer : public Scorer {
public:
    explicit SphinxScorer(const SpeechModel& model) : scorer(model) {}

    [[nodiscard]] bool serves(const SpeechModel& model) const override { return scorer.serves(model); }
    void prepare(const Phrases& phrases) override;
    std::vector<PhraseScore> score(const Utterance& recording, const std::vector<Phrases>& themes) override;
    [[nodiscard]] Decision::Limits limits() const override { return {}; }

private:
    const std::vector<PhraseModel>& modelsOf(const Phrases& phrases);

    PhraseScorer scorer;
    std::map<std::pair<std::filesystem::path, bool>, std::vector<PhraseModel>> ready;
};

}  // namespace kz
