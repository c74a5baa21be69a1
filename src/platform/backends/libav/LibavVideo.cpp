#include "platform/backends/libav/LibavVideo.h"

#include <cmath>
#include <limits>

#include "platform/AudioOutput.h"

namespace kz::libav {
namespace {

using namespace std::chrono_literals;
using Time = VideoDecoder::Time;

// Covers the pictures that are stored out of order, and keeps the speakers fed through a slow frame.
constexpr Time readAhead = 500ms;
// A server need not say how long a file is; its end shows when a read gives nothing.
constexpr std::int64_t unknownSize = std::numeric_limits<std::int64_t>::max() / 2;

Time timeOf(std::int64_t ticks, const AVStream& stream) {
    return Time(static_cast<double>(ticks) * av_q2d(stream.time_base));
}

}  // namespace

LibavVideo::LibavVideo(Container::Read read, const std::string& name)
    : container(std::move(read), unknownSize, name),
      pictureStream(container.bestStream(AVMEDIA_TYPE_VIDEO)),
      soundStream(container.bestStream(AVMEDIA_TYPE_AUDIO)),
      pictures(container.openCodec(pictureStream)),
      soundCodec(soundStream >= 0 ? container.openCodec(soundStream) : nullptr) {
    const AVStream& source = stream(pictureStream);
    if (source.duration <= 0 || source.codecpar->width <= 0 || source.codecpar->height <= 0) {
        container.check(AVERROR_INVALIDDATA);
    }
}

Size LibavVideo::pictureSize() const {
    return {stream(pictureStream).codecpar->width, stream(pictureStream).codecpar->height};
}

Time LibavVideo::duration() const {
    const auto lengthOf = [this](int index) { return timeOf(stream(index).duration, stream(index)); };
    return soundCodec ? std::max(lengthOf(pictureStream), lengthOf(soundStream)) : lengthOf(pictureStream);
}

void LibavVideo::seek(Time position) {
    AVFormatContext& format = container.format();
    format.pb->error = format.pb->eof_reached = 0;
    const std::int64_t ticks = std::llround(position / timeOf(1, stream(pictureStream)));
    container.check(av_seek_frame(&format, pictureStream, ticks, AVSEEK_FLAG_BACKWARD));
    pictures.restart();
    if (soundCodec) avcodec_flush_buffers(soundCodec.get());
    converter = {};
    picturesRead = 0s;
    soundRead.reset();
    ended = false;
}

VideoDecoder::Sound LibavVideo::advance(Time position) {
    const Time goal = position + readAhead;
    const auto lacksSound = [&] {
        if (!soundCodec) return false;
        const Time read(static_cast<double>(soundRead.value_or(0)) / soundRate);
        // A sound track may be shorter than the pictures, or broken; then they must not all be read in search of it.
        return read < goal && picturesRead < goal + 2 * readAhead;
    };
    Sound sound;
    while (!ended && (picturesRead < goal || lacksSound())) readPacket(sound);
    pictures.moveTo(position);
    return sound;
}

void LibavVideo::readPacket(Sound& sound) {
    Packet packet(av_packet_alloc());
    const int result = av_read_frame(&container.format(), packet.get());
    const AVStream& source = stream(pictureStream);
    // An end that comes before the last picture is that of a truncated file.
    if (result == AVERROR_EOF && picturesRead + readAhead >= timeOf(source.duration, source)) {
        ended = true;
        return pictures.finish();
    }
    container.check(result);
    if (packet->flags & AV_PKT_FLAG_CORRUPT) container.check(AVERROR_EOF);
    if (packet->stream_index == soundStream) return decodeSound(*packet, sound);
    if (packet->stream_index != pictureStream) return;
    picturesRead = timeOf(packet->dts, source) + timeOf(packet->duration, source);
    pictures.add(std::move(packet));
}

void LibavVideo::decodeSound(const AVPacket& packet, Sound& sound) {
    // After a damaged stretch, the sound takes its place from the next good one.
    if (avcodec_send_packet(soundCodec.get(), &packet) < 0) return soundRead.reset();
    const Frame frame(av_frame_alloc());
    while (avcodec_receive_frame(soundCodec.get(), frame.get()) >= 0) {
        if (!soundRead) {
            soundRead = std::llround(timeOf(frame->pts, stream(soundStream)).count() * soundRate);
            sound = {};
        }
        if (sound.data.samples.empty()) sound.start = *soundRead;
        container.check(converter.convert(frame.get(), sound.data));
        soundRead = sound.start + static_cast<std::int64_t>(sound.data.length());
    }
}

}  // namespace kz::libav
