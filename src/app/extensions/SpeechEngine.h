#pragma once

#include <map>
#include <string>

#include "app/extensions/ListeningTurn.h"
#include "app/extensions/SREngineEvent.h"
#include "runtime/sound/Microphone.h"

namespace kz {

// What the two platforms' speech engine wrappers share: one engine on the platform's recogniser and microphone, which
// answers with events.
class SpeechEngine : public Owner {
public:
    // The events of one type, with their message.
    Signal<std::string>& on(const std::string& type) { return events[type]; }

    virtual void generateLanguageModel(const std::string& theme, const std::string& acousticModelName,
                                       const std::string& level) = 0;
    // Ends with one RESULT, unless the turn is cancelled.
    virtual void startListening() = 0;
    // Drops an open turn without a result, and releases the microphone.
    void cancelListening();
    // Drops the model and what the recogniser read for it, which only a new `generateLanguageModel` brings back.
    void releaseModel();

    // What the last finished turn heard.
    [[nodiscard]] const std::vector<float>& lastSRRecording() const { return lastRecording; }

protected:
    // A report of the engine, which the wrapper turns into an event.
    virtual void onStatus(const std::string& code, const std::string& level) = 0;
    // The microphone's level during a turn, from 0 to 100.
    virtual void onInputLevel(double level) = 0;

    // Reports LM_GENERATED or ERROR later. Only the newest request is answered.
    void loadModel(const SpeechModel& model);
    void reportLater(const std::string& code, const std::string& level = "");
    void beginTurn();
    void finishTurn();

private:
    void endTurn(const std::vector<std::string>& hypotheses);

    std::map<std::string, Signal<std::string>> events;
    Owner modelRequest;
    std::vector<std::string> expectedLines;
    Ref<ListeningTurn> turn;
    Owner turnListeners;
    Ref<Microphone> microphone;
    std::vector<float> lastRecording;
};

}  // namespace kz
