#pragma once

#include <chrono>
#include <memory>

#include "platform/Graphics.h"
#include "platform/MediaDecoder.h"

namespace kz {

// An open video, pulled along by its player's clock. What cannot be read throws std::runtime_error; after a read that
// failed only for the moment, a seek makes it usable again.
class VideoDecoder {
public:
    using Time = std::chrono::duration<double>;

    // A stretch of the sound track, with left and right in turn.
    struct Sound {
        // In samples of one channel, from the start of the video.
        std::int64_t start = 0;
        SoundData data{.channels = 2};
    };

    virtual ~VideoDecoder() = default;

    [[nodiscard]] virtual Size pictureSize() const = 0;
    [[nodiscard]] virtual Time duration() const = 0;

    // Reads nothing by itself.
    virtual void seek(Time position) = 0;
    // Reads to a little beyond the position, and returns the sound that it met. It decodes no picture, so a video that
    // nobody looks at costs next to nothing.
    virtual Sound advance(Time position) = 0;
    // The picture at the position last advanced to: the same pointer for as long as it does not change, and empty
    // before there is one. Damaged pictures are passed over.
    virtual std::shared_ptr<const Pixels> picture(Size size) = 0;
};

}  // namespace kz
