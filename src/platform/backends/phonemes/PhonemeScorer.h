#pragma once

#include <map>

#include "platform/backends/phonemes/PhonemeNetwork.h"
#include "platform/backends/phonemes/PhonemePhrase.h"
#include "platform/backends/speech/Scorer.h"

namespace kz {

// Scores with the phoneme network of a language's model folder: each phrase, as espeak-ng spells it in the theme's
// ".ipa" file, aligned with what the network hears, against the network's best guess in every frame.
class PhonemeScorer : public Scorer {
public:
    static constexpr const char* fileName = "phonemes.bin";
    // Beside it, if the language has one: the nats that each phoneme of a phrase takes off the phrase's cost.
    static constexpr const char* rewardFile = "phonemeReward.txt";
    // And the warps of the mel bands at which it hears each sound, if more than 1 (see Features::logMel).
    static constexpr const char* warpsFile = "phonemeWarps.txt";

    // Whether a model folder holds a phoneme network.
    static bool isModel(const std::filesystem::path& folder);

    // Throws std::runtime_error.
    explicit PhonemeScorer(const SpeechModel& model);

    [[nodiscard]] bool serves(const SpeechModel& model) const override { return model.acousticModel == folder; }
    void prepare(const Phrases& phrases) override;
    std::vector<PhraseScore> score(const Utterance& recording, const std::vector<Phrases>& themes) override;
    [[nodiscard]] Decision::Limits limits() const override { return ownLimits(); }
    static Decision::Limits ownLimits();

    // What the network hears in a sound: a column of log probabilities per frame of 10 ms.
    [[nodiscard]] Eigen::MatrixXf hear(const Utterance& speech, double warp = 1) const;

private:
    const std::vector<PhonemePhrase>& phrasesOf(const Phrases& phrases);
    [[nodiscard]] std::vector<PhonemePhrase> read(const Phrases& phrases) const;

    std::filesystem::path folder;
    PhonemeNetwork network;
    float rewardPerPhoneme = 0;
    std::vector<double> warps;
    std::map<std::string, int> outputOf;
    std::map<std::pair<std::filesystem::path, bool>, std::vector<PhonemePhrase>> ready;
};

}  // namespace kz
