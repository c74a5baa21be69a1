#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <vector>

namespace kz {

// Finds the part of a growing recording that stands out from the room's own noise. It looks at the whole recording
// every time, so a child who starts before any quiet was heard is still found once the quiet comes.
class VoiceDetector {
public:
    // In samples from the start of the recording.
    struct Stretch {
        std::size_t begin = 0;
        std::size_t end = 0;

        bool operator==(const Stretch&) const = default;
    };

    // How to take digital silence, which no room makes: as the quietest room, or as nothing heard. Finding the end of
    // speech as it comes needs the latter, or a device that goes silent after a recording was played into it makes
    // the recording's own hiss pass for a voice, and keeps the child waiting. A cut that is too generous costs nothing.
    enum class Silence { isQuiet, saysNothing };

    explicit VoiceDetector(int rate, Silence silence = Silence::isQuiet);

    void hear(std::span<const float> samples);

    // From the start of the first sound to the end of the last; clicks do not count.
    [[nodiscard]] std::optional<Stretch> voice() const;
    // Whether the latest sound is as loud as a voice. A drawn-out vowel cannot be told from the room until it ends.
    [[nodiscard]] bool isLoudNow() const;
    // Whether a stretch keeps one loudness for longer than a voice does: a fan or a hum that was switched on.
    [[nodiscard]] bool isSteady(Stretch stretch) const;

private:
    [[nodiscard]] float threshold() const;

    Silence silence;
    std::size_t blockSize;
    float highPassFactor;
    float lastInput = 0;
    float lastOutput = 0;
    double blockEnergy = 0;
    std::size_t blockFill = 0;
    std::size_t blockZeros = 0;
    // In decibels below full scale, one per 10 ms.
    std::vector<float> levels;
};

}  // namespace kz
