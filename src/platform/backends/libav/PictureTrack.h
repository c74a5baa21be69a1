#pragma once

extern "C" {
#include <libswscale/swscale.h>
}

#include <deque>

#include "platform/VideoDecoder.h"
#include "platform/backends/libav/Libav.h"

namespace kz::libav {

// A video's pictures, which stay compressed until one of them is asked for.
class PictureTrack {
public:
    using Time = VideoDecoder::Time;

    explicit PictureTrack(Codec codec) : codec(std::move(codec)) {}

    void add(Packet packet) { waiting.push_back(std::move(packet)); }
    // No more packets follow.
    void finish() { add(nullptr); }
    // The packets that follow are from another place. The last picture stays until they give a new one.
    void restart();

    void moveTo(Time time);
    std::shared_ptr<const Pixels> picture(Size size);

private:
    [[nodiscard]] Time timeOf(std::int64_t ticks) const;
    void forgetDecoded();
    // Empty when the packets have run out.
    Frame decodeNext();
    std::shared_ptr<const Pixels> convert(const AVFrame& frame, Size size);
    std::shared_ptr<Pixels> unusedPixels();

    Codec codec;
    std::deque<Packet> waiting;
    Time position{};
    Frame current;
    Frame next;
    Frame scaled{av_frame_alloc()};
    std::vector<std::shared_ptr<Pixels>> buffers;
    std::shared_ptr<const Pixels> converted;
    std::unique_ptr<SwsContext, void (*)(SwsContext*)> scaler{nullptr, sws_freeContext};
};

}  // namespace kz::libav
