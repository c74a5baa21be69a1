#pragma once

#include <vector>

namespace kz {

// One channel of sound, from -1 to 1.
struct Utterance {
    std::vector<float> samples;
    int rate = 44100;

    // The same sound at another number of samples a second.
    [[nodiscard]] std::vector<float> resampled(double newRate) const;
};

}  // namespace kz
