#pragma once

#include "app/controller/KivoSREngineManager.h"
#include "app/view/interfaces/SpeechButton.h"
#include "catalogue/Catalogue.h"
#include "drive/Driver.h"

namespace kz {

// Plays a sound into the microphone, to its end.
void say(Driver& driver, const Utterance& sound);

// Holds recordings to the rule of a speaking game at default strictness, without the game. They take the app's own way:
// microphone, end of speech, the real recogniser, and then the validator or the verification service.
class Judge : public Owner {
public:
    struct Verdict {
        bool accepted = false;
        // From the end of the speech. In the English edition from the end of the recording, which waits for silence.
        Seconds delay{};
    };

    // Starts the recognition loop. Throws std::runtime_error for an unknown theme and when the loop fails.
    Judge(Driver& driver, const std::string& theme, int level);
    ~Judge() override;

    void listen(const Utterance& sound);
    // Whether what was last heard would be a good answer if this vocabulary key were asked for.
    Verdict verdictOn(const std::string& key);

private:
    Driver& driver;
    const Catalogue::Topic& topic;
    int level;
    std::string selectedTheme;
    bool loopWasRunning = KivoSREngineManager::isReady;
    Ref<SpeechButton> button;
    Hypotheses heard;
    Seconds hearingDelay{};
};

}  // namespace kz
