#pragma once

#include "platform/VideoDecoder.h"
#include "platform/backends/libav/Libav.h"
#include "platform/backends/libav/PictureTrack.h"

namespace kz::libav {

// Splits an mp4 file into its pictures and its sound.
class LibavVideo : public VideoDecoder {
public:
    LibavVideo(Container::Read read, const std::string& name);

    [[nodiscard]] Size pictureSize() const override;
    [[nodiscard]] Time duration() const override;
    void seek(Time position) override;
    Sound advance(Time position) override;
    std::shared_ptr<const Pixels> picture(Size size) override { return pictures.picture(size); }

private:
    [[nodiscard]] const AVStream& stream(int index) const { return *container.format().streams[index]; }
    void readPacket(Sound& sound);
    void decodeSound(const AVPacket& packet, Sound& sound);

    Container container;
    int pictureStream;
    // Negative in a silent video.
    int soundStream;
    PictureTrack pictures;
    Codec soundCodec;
    SoundConverter converter;
    // How far each track has been read; the sound's is in samples, and unknown after a seek.
    Time picturesRead{};
    std::optional<std::int64_t> soundRead;
    bool ended = false;
};

}  // namespace kz::libav
