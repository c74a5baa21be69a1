#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/Utterance.h"

namespace kz {

// The files that say what can be heard in one theme. docs/speech.md describes them.
struct SpeechModel {
    std::filesystem::path phrases;
    std::filesystem::path languageModel;
    std::filesystem::path acousticModel;
    std::filesystem::path dictionary;
    // Level 3 listens for the sentences, the others for the words.
    int level = 1;
    // For the recogniser's passing files; made when it is missing.
    std::filesystem::path workFolder;

    // The files of a theme where the app ships them. `language` is "es", "fr" or "en".
    static SpeechModel shipped(const std::filesystem::path& appFolder, const std::string& language,
                               const std::string& theme, int level);

    [[nodiscard]] bool wantsSentences() const { return level == 3; }
    [[nodiscard]] std::optional<std::filesystem::path> missingFile() const;
};

// How well a given text was said, from 0 (not at all) to 100; above 70 it was said.
struct Verification {
    struct Word {
        std::string text;
        double score = 0;
    };

    double score = 0;
    std::vector<Word> words;
};

// Tells what was said in a finished utterance. Every request is answered once, in a later frame, on the frame thread.
class Recognizer {
public:
    using Loaded = std::function<void(std::optional<std::string> error)>;
    using Recognized = std::function<void(std::vector<std::string> hypotheses)>;
    using Verified = std::function<void(Verification)>;

    virtual ~Recognizer() = default;

    // Replaces the model. The files are not needed once the answer has come.
    virtual void load(SpeechModel model, Loaded done) = 0;
    // The lines of the loaded phrase list that may have been said, best first; none for silence, noise or other words.
    virtual void recognize(Utterance utterance, Recognized done) = 0;
    // Scores `text`, a phrase of these themes, against their other phrases. It neither needs nor changes the loaded
    // model; whatever cannot be scored gets 0.
    virtual void verify(std::vector<SpeechModel> themes, Utterance utterance, std::string text, Verified done) = 0;
    // Frees the loaded model and all that was read for scoring, once the requests before it are answered. It answers
    // nothing; the next request reads what it needs again.
    virtual void release() = 0;
};

}  // namespace kz
