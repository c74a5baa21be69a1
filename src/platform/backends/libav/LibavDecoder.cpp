/*
 * Opens an mp4 file as a LibavVideo, whose constructor throws if it cannot be read.
 */
#include "platform/backends/libav/LibavDecoder.h"

#include "platform/backends/libav/LibavVideo.h"

namespace kz {

std::unique_ptr<VideoDecoder> openLibavVideo(MediaDecoder::Read read, const std::string& name) {
    return std::make_unique<libav::LibavVideo>(std::move(read), name);
}

}  // namespace kz
