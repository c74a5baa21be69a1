/*
 * Answers for the child's speech in two ways, chosen by whether a script is set. With one, results
 * are made up from its text and posted to the mailbox; without one, calls pass to the real
 * recogniser. Both say and sayRecording put sound into the microphone, so the app has something to
 * capture before it asks for a result.
 */
#include "platform/headless/ScriptedRecognizer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "platform/PhraseList.h"

namespace kz {
namespace {

constexpr double rightScore = 95;
constexpr double wrongScore = 5;

// A tone rather than silence, because verify gives a score only to an utterance with some sample
// other than zero. At a rate of 16000 it would be 4800 samples.
Utterance hum() {
    constexpr double seconds = 0.3;
    constexpr double hertz = 440;
    constexpr double amplitude = 0.1;
    Utterance sound;
    for (int index = 0; index < seconds * sound.rate; ++index) {
        sound.samples.push_back(
            static_cast<float>(amplitude * std::sin(2 * std::numbers::pi * hertz * index / sound.rate)));
    }
    return sound;
}

}  // namespace

ScriptedRecognizer::ScriptedRecognizer(std::shared_ptr<Mailbox> mailbox, std::shared_ptr<ScriptedMicrophone> microphone,
                                       std::shared_ptr<Recognizer> real)
    : mailbox(std::move(mailbox)), microphone(std::move(microphone)), real(std::move(real)) {}

void ScriptedRecognizer::say(std::string text) {
    script = std::move(text);
    microphone->play(hum());
}

void ScriptedRecognizer::sayRecording(const Utterance& recording) {
    // Without a script, recognize and verify go to the real recogniser, which needs its model by
    // then.
    script.reset();
    loadWaitingModel();
    microphone->play(recording);
}

void ScriptedRecognizer::load(SpeechModel model, Loaded done) {
    std::optional<std::string> error;
    // A missing file is reported here, since the real recogniser does not see the model until
    // later.
    if (const auto missing = model.missingFile()) error = "Missing " + missing->string();
    waitingModel = std::move(model);
    mailbox->post([done = std::move(done), error] { done(error); });
}

void ScriptedRecognizer::loadWaitingModel() {
    // The exchange empties the slot, so a model is handed on once, however often this is called.
    if (waitingModel) real->load(*std::exchange(waitingModel, std::nullopt), [](const auto& /*error*/) {});
}

void ScriptedRecognizer::recognize(Utterance utterance, Recognized done) {
    if (script) return mailbox->post([done = std::move(done), text = *script] { done({text}); });
    loadWaitingModel();
    real->recognize(std::move(utterance), std::move(done));
}

void ScriptedRecognizer::verify(std::vector<SpeechModel> themes, Utterance utterance, std::string text, Verified done) {
    if (!script) return real->verify(std::move(themes), std::move(utterance), std::move(text), std::move(done));
    // Pure silence keeps the default score, for the text and its words alike, whatever the script
    // says.
    const bool isSilent = std::ranges::all_of(utterance.samples, [](float sample) { return sample == 0; });
    Verification verification;
    if (!isSilent) verification.score = PhraseList{{*script}}.find(text) ? rightScore : wrongScore;
    for (const auto& word : PhraseList::wordsOf(text)) verification.words.push_back({word, verification.score});
    mailbox->post([done = std::move(done), verification] { done(verification); });
}

void ScriptedRecognizer::release() {
    waitingModel.reset();
    real->release();
}

}  // namespace kz
