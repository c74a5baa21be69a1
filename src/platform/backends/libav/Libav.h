#pragma once

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libswresample/swresample.h>
}

#include <functional>
#include <memory>
#include <span>

#include "platform/MediaDecoder.h"

namespace kz::libav {

template <auto release>
struct Releaser {
    template <class T>
    void operator()(T* handle) const {
        release(&handle);
    }
};

using Packet = std::unique_ptr<AVPacket, Releaser<av_packet_free>>;
using Frame = std::unique_ptr<AVFrame, Releaser<av_frame_free>>;
using Codec = std::unique_ptr<AVCodecContext, Releaser<avcodec_free_context>>;

// A media file read through a function, so that libav itself opens no path and no address. Failures throw.
class Container {
public:
    using Read = MediaDecoder::Read;

    Container(Read read, std::int64_t size, std::string name);

    [[nodiscard]] AVFormatContext& format() const { return *demuxer; }
    // Negative without a stream of that type.
    [[nodiscard]] int bestStream(AVMediaType type) const;
    [[nodiscard]] Codec openCodec(int stream) const;
    // Returns a result that is no error.
    int check(int result) const;  // NOLINT(modernize-use-nodiscard): also called for its throw alone

private:
    static void freeInput(AVIOContext** input);

    Read read;
    std::int64_t size;
    std::int64_t offset = 0;
    std::string name;
    std::unique_ptr<AVIOContext, Releaser<freeInput>> input;
    std::unique_ptr<AVFormatContext, Releaser<avformat_close_input>> demuxer;
};

// Turns decoded frames of any format into the app's sound.
class SoundConverter {
public:
    // Appends to `sound`, in its number of channels. A null frame flushes. Returns libav's result.
    int convert(const AVFrame* frame, SoundData& sound);

private:
    std::unique_ptr<SwrContext, Releaser<swr_free>> resampler;
};

}  // namespace kz::libav
