#include "platform/backends/libav/LibavDecoder.h"

#include "platform/backends/libav/Libav.h"
#include "platform/backends/libav/LibavVideo.h"

namespace kz {
namespace {

using namespace libav;

class LibavDecoder : public MediaDecoder {
public:
    SoundData decodeSound(BytesView file, const std::string& name) override {
        const auto read = [file](std::int64_t offset, std::span<std::uint8_t> buffer) {
            return static_cast<int>(file.copy(reinterpret_cast<char*>(buffer.data()), buffer.size(), offset));
        };
        const Container container(read, std::ssize(file), name);
        const int stream = container.bestStream(AVMEDIA_TYPE_AUDIO);
        const Codec codec = container.openCodec(stream);
        const Packet packet(av_packet_alloc());
        const Frame frame(av_frame_alloc());
        SoundConverter converter;
        SoundData sound;
        for (bool more = true; more; av_packet_unref(packet.get())) {
            more = av_read_frame(&container.format(), packet.get()) >= 0;
            if (more && packet->stream_index != stream) continue;
            container.check(avcodec_send_packet(codec.get(), more ? packet.get() : nullptr));
            while (avcodec_receive_frame(codec.get(), frame.get()) >= 0) {
                if (sound.samples.empty()) sound.channels = frame->ch_layout.nb_channels > 1 ? 2 : 1;
                container.check(converter.convert(frame.get(), sound));
            }
        }
        container.check(converter.convert(nullptr, sound));
        if (sound.samples.empty()) container.check(AVERROR_INVALIDDATA);
        sound.samples.shrink_to_fit();
        return sound;
    }

    std::unique_ptr<VideoDecoder> openVideo(Read read, const std::string& name) override {
        return std::make_unique<LibavVideo>(std::move(read), name);
    }
};

}  // namespace

std::shared_ptr<MediaDecoder> makeLibavDecoder() {
    return std::make_shared<LibavDecoder>();
}

}  // namespace kz
