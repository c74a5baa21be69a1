#pragma once

#include <span>

#include "platform/Bytes.h"

namespace kz {

// Turns samples from -1 to 1 into a RIFF/WAVE file of 16-bit values.
class WaveEncoder {
public:
    explicit WaveEncoder(double volume = 1) : volume(volume) {}

    // `channels` and `bits` only go into the header: the caller interleaves its channels. Nothing is clipped.
    [[nodiscard]] Bytes encode(std::span<const float> samples, int channels = 2, int bits = 16, int rate = 44100) const;

private:
    double volume;
};

}  // namespace kz
