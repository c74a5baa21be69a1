#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "platform/Bytes.h"

namespace kz {

class VideoDecoder;

// Sound at `soundRate`, with one channel or with left and right in turn.
struct SoundData {
    int channels = 1;
    std::vector<std::int16_t> samples;

    [[nodiscard]] std::size_t length() const { return samples.size() / channels; }
};

// Reads compressed media. Data that cannot be read throws std::runtime_error with `name` in it.
class MediaDecoder {
public:
    // Fills the buffer from that offset on, and returns how much it gave; 0 is the end and less is a failure.
    using Read = std::function<int(std::int64_t offset, std::span<std::uint8_t> buffer)>;

    virtual ~MediaDecoder() = default;

    // An MP3 or WAVE file, without the silence that its encoder put around it.
    virtual SoundData decodeSound(BytesView file, const std::string& name) = 0;
    // An mp4 file.
    virtual std::unique_ptr<VideoDecoder> openVideo(Read read, const std::string& name) = 0;
    // A video is about to open: what opening one needs may be readied meanwhile, away from the frame thread.
    virtual void prepareVideo() {}
};

}  // namespace kz
