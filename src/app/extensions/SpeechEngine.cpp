/*
 * Runs one listening turn at a time and reports its progress through onStatus. loadModel supplies
 * the expected lines, beginTurn connects a microphone to a new turn, and samples flow into it
 * until its finished signal leads to endTurn. cancelListening takes the turn and the microphone
 * down again.
 */
#include "app/extensions/SpeechEngine.h"

#include "platform/PhraseList.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"

namespace kz {

using namespace SREngineEvent;

void SpeechEngine::loadModel(const SpeechModel& model) {
    // Keeps the answer to an earlier load from being reported as this one's.
    modelRequest.cancelAll();
    try {
        const PhraseList phrases = PhraseList::read(model.phrases);
        expectedLines = model.wantsSentences() ? phrases.sentences : phrases.words;
    } catch (const std::runtime_error& error) {
        return reportLater(ERROR, error.what());
    }
    const auto onLoaded = [this](const std::optional<std::string>& error) {
        onStatus(error ? ERROR : LM_GENERATED, error.value_or(""));
    };
    platform().recognizer->load(model, modelRequest.guard(onLoaded));
}

void SpeechEngine::releaseModel() {
    modelRequest.cancelAll();
    expectedLines.clear();
    platform().recognizer->release();
}

void SpeechEngine::reportLater(const std::string& code, const std::string& level) {
    later([this, code, level] { onStatus(code, level); });
}

void SpeechEngine::beginTurn() {
    cancelListening();
    turn = make<ListeningTurn>(expectedLines);
    turn->speechStarted.add(&turnListeners, [this] { onStatus(SPEECH_STARTED, ""); });
    turn->speechEnded.add(&turnListeners, [this] { onStatus(SPEECH_ENDED, ""); });
    turn->finished.add(&turnListeners, [this](const auto& hypotheses) { endTurn(hypotheses); });
    try {
        microphone = make<Microphone>();
    } catch (const std::runtime_error& error) {
        reportLater(ERROR, error.what());
        // Without samples the turn runs out on its timers, so ERROR is followed by SPEECH_ENDED
        // and an empty RESULT unless the turn is cancelled.
        return turn->stop();
    }
    microphone->sampleData.add(&turnListeners, [this](std::span<const float> samples) {
        onInputLevel(microphone->activityLevel());
        turn->hear(samples);
    });
}

void SpeechEngine::finishTurn() {
    if (turn) turn->stop();
}

void SpeechEngine::cancelListening() {
    // The listeners go first, as they use the turn and the microphone that are cleared below.
    turnListeners.cancelAll();
    if (turn) turn->close();
    turn = nullptr;
    microphone = nullptr;
}

void SpeechEngine::endTurn(const std::vector<std::string>& hypotheses) {
    // Copied first, because cancelListening lets go of the turn.
    lastRecording = turn->recording().samples;
    cancelListening();
    // "-" separates the hypotheses, so the hyphens inside them travel as blanks.
    std::string message;
    // "ice-cream" and "ice" become "ice cream-ice-"; no hypotheses give an empty message.
    for (const auto& hypothesis : hypotheses) message += Text::replaceAll(hypothesis, "-", " ") + "-";
    onStatus(RESULT, message);
}

}  // namespace kz
