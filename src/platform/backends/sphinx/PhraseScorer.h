#pragma once

#include <array>
#include <vector>

#include "platform/Recognizer.h"
#include "platform/backends/sphinx/PhraseModel.h"

namespace kz {

// Scores a recording against phrases, and decides nothing.
class PhraseScorer {
public:
    // Loads the acoustic model of `model`. Throws std::runtime_error, as the other operations do.
    explicit PhraseScorer(const SpeechModel& model);

    [[nodiscard]] bool serves(const SpeechModel& model) const { return model.acousticModel == folder; }

    // The words of a theme and, if wanted, its sentences.
    [[nodiscard]] std::vector<PhraseModel> phrasesOf(const SpeechModel& model, bool withSentences) const;
    // Best first. None for silence or a steady sound.
    std::vector<PhraseScore> score(const Utterance& recording, const std::vector<PhraseModel>& phrases);

private:
    // How many speeds a recording is heard at, at most.
    static constexpr std::size_t mostSlowdowns = 2;

    std::filesystem::path folder;
    // One per speed, so that the speeds are scored side by side.
    std::array<AcousticModel, mostSlowdowns> acousticModels;
};

}  // namespace kz
