#pragma once

#include <span>
#include <vector>

#include "runtime/core/Timer.h"

namespace kz {

// Cuts one recording out of the microphone's samples: from the first sound to a long enough silence.
class VoiceRecorder : public Owner {
public:
    VoiceRecorder();

    // Empties the recording and waits for a sound, unless it is recording already.
    void start();
    // Keeps the samples.
    void stop();
    void hear(std::span<const float> block, int activityLevel);

    [[nodiscard]] bool isRecording() const { return recording; }
    [[nodiscard]] bool isHearingVoice() const;
    [[nodiscard]] int stopThreshold() const { return silenceLevel; }

    // The activity level that a sound must exceed to begin a recording.
    int startThreshold = 0;
    int highestLevel = 0;
    std::vector<float> samples;

    Signal<> soundBegan;
    Signal<> silenceLasted;

private:
    static constexpr int voiceAboveRoom = 15;

    bool recording = false;
    // Silence does not count until the recording is a little older than its first sound.
    bool armed = false;
    std::optional<int> lowestLevel;
    int silenceLevel = voiceAboveRoom;
    Seconds lastVoice{};
    Timer armTimer;
    Timer silenceTimer;
};

}  // namespace kz
