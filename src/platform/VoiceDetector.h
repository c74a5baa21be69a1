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

    explicit VoiceDetector(int rate);

    void hear(std::span<const float> samples);

    // From the start of the first sound to the end of the last; clicks do not count.
    [[nodiscard]] std::optional<Stretch> voice() const;
    // Whether the latest sound is as loud as a voice. A drawn-out vowel cannot be told from the room until it ends.
    [[nodiscard]] bool isLoudNow() const;
    // Whether a stretch keeps one loudness for longer than a voice does: a fan or a hum that was switched on.
    [[nodiscard]] bool isSteady(Stretch stretch) const;

private:
    [[nodiscard]] float threshold() const;

    std::size_t blockSize;
    float highPassFactor;
    float lastInput = 0;
    float lastOutput = 0;
    double blockEnergy = 0;
    std::size_t blockFill = 0;
    // In decibels below full scale, one per 10 ms.
    std::vector<float> levels;
};

}  // namespace kz
