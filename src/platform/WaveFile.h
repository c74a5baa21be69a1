#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Utterance.h"

namespace kz {

// The samples of a RIFF/WAVE file of 16-bit samples, with its channels in turn.
struct WaveSamples {
    int rate = 0;
    int channels = 1;
    std::vector<std::int16_t> samples;
};

// None for any other file.
std::optional<WaveSamples> readWaveSamples(BytesView file);
// The first channel of a RIFF/WAVE file of 16-bit samples. None for any other file.
std::optional<Utterance> readWaveFile(BytesView file);

}  // namespace kz
