#pragma once

#include <memory>
#include <vector>

#include "platform/Recognizer.h"
#include "platform/backends/speech/Decision.h"
#include "platform/backends/speech/PhraseScore.h"

namespace kz {

// Scores a recording against the phrases of themes, and decides nothing. There are three kinds: the English acoustic
// model, the phoneme network, and both together. The folder of a theme's acoustic model says which one it takes.
class Scorer {
public:
    // The words of a theme and, if wanted, its sentences.
    struct Phrases {
        SpeechModel model;
        bool withSentences = false;
    };

    virtual ~Scorer() = default;

    [[nodiscard]] virtual bool serves(const SpeechModel& model) const = 0;
    // Reads the files of these phrases, so that scoring them later reads nothing. Throws std::runtime_error.
    virtual void prepare(const Phrases& phrases) = 0;
    // Best first, one score per line. None for silence or a steady sound. Throws std::runtime_error.
    virtual std::vector<PhraseScore> score(const Utterance& recording, const std::vector<Phrases>& themes) = 0;
    // What `Decision` takes as near enough, on this scorer's scale.
    [[nodiscard]] virtual Decision::Limits limits() const = 0;
};

// The scorer that the acoustic model of `model` asks for. Throws std::runtime_error.
std::unique_ptr<Scorer> makeScorer(const SpeechModel& model);

}  // namespace kz
