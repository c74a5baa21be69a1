#pragma once

#include <gmock/gmock.h>

#include "support/AppTest.h"

namespace kz {

// A test of the whole app in which something is played into the microphone.
class SpeechTest : public AppTest, public Owner {
public:
    ~SpeechTest() override { close(); }

protected:
    void start(const std::string& edition, Os os = Os::android) { launch({.machine = {.edition = edition, .os = os}}); }
    HeadlessPlatform& machine() { return app->machine(); }

    // A sound that rises and falls like syllables. It is heard as the scripted text.
    void babble(Seconds length, float amplitude = 0.1F) {
        Utterance sound;
        for (int index = 0; index < length.count() * sound.rate; ++index) {
            sound.samples.push_back(
                amplitude * static_cast<float>(std::sin(index * 0.07) * (0.65 + 0.35 * std::sin(index * 0.0006))));
        }
        machine().microphone().play(sound);
    }
};

}  // namespace kz
