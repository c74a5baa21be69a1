// Alone in its file, so that a program that defines its own leaves this one, and libav, out.

#include "platform/headless/HeadlessVideo.h"
#include "platform/backends/libav/LibavDecoder.h"

namespace kz {

std::unique_ptr<VideoDecoder> openHeadlessVideo(MediaDecoder::Read read, const std::string& name) {
    return openLibavVideo(std::move(read), name);
}

}  // namespace kz
