#include <filesystem>

#include "platform/backends/phonemes/PhonemeScorer.h"
#include "platform/backends/speech/CombinedScorer.h"
#include "platform/backends/speech/Scorer.h"
#include "platform/backends/sphinx/SphinxScorer.h"

namespace kz {

// The model folder says which scorer hears with it: a phoneme network, the English model, or both together.
std::unique_ptr<Scorer> makeScorer(const SpeechModel& model) {
    std::error_code error;
    const bool isBoth = std::filesystem::exists(model.acousticModel / CombinedScorer::limitsFile, error);
    if (PhonemeScorer::isModel(model.acousticModel)) {
        if (isBoth) return std::make_unique<CombinedScorer>(model);
        return std::make_unique<PhonemeScorer>(model);
    }
    return std::make_unique<SphinxScorer>(model);
}

}  // namespace kz
