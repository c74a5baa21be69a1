#pragma once

#include <cstdint>
#include <vector>

#include "platform/Bytes.h"

namespace kz {

// Sound at `soundRate`, with one channel or with left and right in turn.
struct SoundData {
    int channels = 1;
    std::vector<std::int16_t> samples;

    [[nodiscard]] std::size_t length() const { return samples.size() / channels; }
};

// Reads compressed media. Data that cannot be read throws std::runtime_error with `name` in it.
class MediaDecoder {
public:
    virtual ~MediaDecoder() = default;

    // An MP3 or WAVE file, without the silence that its encoder put around it.
    virtual SoundData decodeSound(BytesView file, const std::string& name) = 0;
};

}  // namespace kz
