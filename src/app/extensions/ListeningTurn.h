#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/Recognizer.h"
#include "platform/VoiceDetector.h"
#include "runtime/core/Signal.h"

namespace kz {

// One turn of the speech engine: collects the microphone's samples, decides when the child has finished, and always
// ends, with no hypotheses if need be. The sound is weighed 10 ms at a time, and not at all while the recogniser is
// busy, so that what is heard depends on the sound alone, never on how quickly the recogniser answers.
class ListeningTurn : public Object {
public:
    // A turn ends promptly on one of the `expected` lines; after anything else the child gets time to go on.
    explicit ListeningTurn(std::vector<std::string> expected);

    void hear(std::span<const float> samples);
    // Ends the turn as soon as no word is in progress.
    void stop();

    [[nodiscard]] const Utterance& recording() const { return heard; }

    Signal<> speechStarted;
    Signal<> speechEnded;
    Signal<std::vector<std::string>> finished;

private:
    void weigh();
    void decide();
    [[nodiscard]] bool isStopping() const { return stopsAt && weighed >= *stopsAt; }
    void ask(std::size_t voiceEnd);
    void stopHearing();
    void finish(std::vector<std::string> hypotheses);
    [[nodiscard]] Seconds patience() const;
    [[nodiscard]] Seconds lengthOf(std::size_t samples) const;

    std::vector<std::string> expected;
    Utterance heard;
    VoiceDetector detector{heard.rate, VoiceDetector::Silence::saysNothing};
    // The samples that the detector and the decision have been through.
    std::size_t weighed = 0;
    bool hasSpoken = false;
    // From where the sound counts as the turn's last words.
    std::optional<std::size_t> stopsAt;
    bool hearing = true;

    // The recogniser is asked at every short pause, so that its answer is there by the time the pause proves final.
    bool asking = false;
    std::optional<std::size_t> askedUpTo;
    std::vector<std::string> answer;
};

}  // namespace kz
