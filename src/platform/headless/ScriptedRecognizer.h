#pragma once

#include "platform/Mailbox.h"
#include "platform/Recognizer.h"
#include "platform/headless/ScriptedMicrophone.h"

namespace kz {

// The child's voice on the headless platform. A scripted text is a short hum in the microphone, which is recognised as
// that text in the next frame; so the whole app hears a turn as it would a real one, on either speech path, without
// leaving the virtual clock. A recording goes to the real recogniser.
class ScriptedRecognizer : public Recognizer {
public:
    ScriptedRecognizer(std::shared_ptr<Mailbox> mailbox, std::shared_ptr<ScriptedMicrophone> microphone,
                       std::shared_ptr<Recognizer> real);

    // Call these once the app is listening. The text is spelt as in the phrase lists: "el ratón", "it's a dog".
    void say(std::string text);
    void sayRecording(const Utterance& recording);

    void load(SpeechModel model, Loaded done) override;
    void recognize(Utterance utterance, Recognized done) override;
    void verify(std::vector<SpeechModel> themes, Utterance utterance, std::string text, Verified done) override;
    void release() override;

private:
    void loadWaitingModel();

    std::shared_ptr<Mailbox> mailbox;
    std::shared_ptr<ScriptedMicrophone> microphone;
    std::shared_ptr<Recognizer> real;
    // None while a recording is the last thing that was said.
    std::optional<std::string> script = "";
    // The real recogniser gets it only when it is needed.
    std::optional<SpeechModel> waitingModel;
};

}  // namespace kz
