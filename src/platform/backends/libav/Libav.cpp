/*
 * Lets libav read media through a caller's function and turns its decoded sound into 16-bit
 * samples at the app's rate. The container supplies libav with two callbacks, one that reads at
 * the current offset and one that moves it, then opens the demuxer on top of them. Codecs are
 * opened per stream from what the demuxer found. Most libav results pass through check, which
 * throws with the file's name, while the sound converter hands its result back to the caller.
 */
#include "platform/backends/libav/Libav.h"

#include <array>
#include <stdexcept>

#include "platform/AudioOutput.h"

namespace kz::libav {

// The callbacks keep the address of this object, so it must stay where it was built.
Container::Container(Read reader, std::int64_t fileSize, std::string fileName)
    : read(std::move(reader)), size(fileSize), name(std::move(fileName)) {
    av_log_set_level(AV_LOG_QUIET);
    const auto fill = [](void* container, std::uint8_t* buffer, int wanted) {
        auto& self = *static_cast<Container*>(container);
        const int given =
            self.offset < self.size ? self.read(self.offset, {buffer, static_cast<std::size_t>(wanted)}) : 0;
        // libav wants an error code for the end, not 0. A negative count from the reader becomes
        // an I/O error.
        if (given <= 0) return given == 0 ? AVERROR_EOF : AVERROR(EIO);
        self.offset += given;
        return given;
    };
    // Only moves the offset; the next fill reads from there. With AVSEEK_SIZE libav asks for the
    // size and nothing moves.
    const auto seek = [](void* container, std::int64_t to, int whence) -> std::int64_t {
        auto& self = *static_cast<Container*>(container);
        if (whence == AVSEEK_SIZE) return self.size;
        to += whence == SEEK_CUR ? self.offset : whence == SEEK_END ? self.size : 0;
        return to < 0 ? AVERROR(EINVAL) : self.offset = to;
    };
    constexpr int bufferSize = 32 * 1024;
    input.reset(avio_alloc_context(static_cast<std::uint8_t*>(av_malloc(bufferSize)), bufferSize, 0, this, fill,
                                   nullptr, seek));

    AVFormatContext* opened = avformat_alloc_context();
    opened->pb = input.get();
    // Other formats, such as playlists, could make libav open what a downloaded file names.
    opened->format_whitelist = av_strdup("mp3,wav,mov");
    // Otherwise an mp4 file is read to its end in search of fragments, which costs a stream another request.
    opened->flags |= AVFMT_FLAG_IGNIDX;
    check(avformat_open_input(&opened, nullptr, nullptr, nullptr));
    // Owned only from here on, since avformat_open_input frees the context itself when it fails.
    demuxer.reset(opened);
}

// libav may have replaced the buffer it was given, so the one to free is the one the context holds
// now.
void Container::freeInput(AVIOContext** input) {
    av_freep(&(*input)->buffer);
    avio_context_free(input);
}

int Container::bestStream(AVMediaType type) const {
    for (unsigned i = 0; i < demuxer->nb_streams; ++i) {
        if (demuxer->streams[i]->codecpar->codec_type == type) return static_cast<int>(i);
    }
    return AVERROR_STREAM_NOT_FOUND;
}

Codec Container::openCodec(int stream) const {
    // A negative index from bestStream throws here, before it can be used as an index.
    const AVStream& source = *demuxer->streams[check(stream)];
    const AVCodec* decoder = avcodec_find_decoder(source.codecpar->codec_id);
    if (!decoder) check(AVERROR_DECODER_NOT_FOUND);
    Codec codec(avcodec_alloc_context3(decoder));
    check(avcodec_parameters_to_context(codec.get(), source.codecpar));
    codec->pkt_timebase = source.time_base;
    check(avcodec_open2(codec.get(), decoder, nullptr));
    return codec;
}

int Container::check(int result) const {
    if (result >= 0) return result;
    std::array<char, AV_ERROR_MAX_STRING_SIZE> reason{};
    av_strerror(result, reason.data(), reason.size());
    throw std::runtime_error("Cannot read " + name + ": " + reason.data());
}

int SoundConverter::convert(const AVFrame* frame, SoundData& sound) {
    // Nothing was ever converted, so there is nothing to flush.
    if (!frame && !resampler) return 0;
    // Left without settings: swr_convert_frame takes them from the two frames at its first call.
    if (!resampler) resampler.reset(swr_alloc());
    const Frame converted(av_frame_alloc());
    av_channel_layout_default(&converted->ch_layout, sound.channels);
    converted->sample_rate = soundRate;
    converted->format = AV_SAMPLE_FMT_S16;
    // The resampler takes a file that only counts its channels for one whose layout changes with every frame.
    const Frame named(frame ? av_frame_clone(frame) : nullptr);
    if (named && named->ch_layout.order == AV_CHANNEL_ORDER_UNSPEC) {
        av_channel_layout_default(&named->ch_layout, frame->ch_layout.nb_channels);
    }
    const int result = swr_convert_frame(resampler.get(), converted.get(), named.get());
    if (result < 0) return result;
    const auto* first = reinterpret_cast<const std::int16_t*>(converted->data[0]);
    // nb_samples counts per channel, so 1024 of them in stereo append 2048 values.
    sound.samples.insert(sound.samples.end(), first, first + std::ptrdiff_t{converted->nb_samples} * sound.channels);
    return result;
}

}  // namespace kz::libav
