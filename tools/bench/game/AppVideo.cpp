// The games are measured as the app plays them: videos come through the module, which goes when they are over, and
// libav is not linked.

#include "platform/desktop/VideoModule.h"
#include "platform/headless/HeadlessVideo.h"

namespace kz {

std::unique_ptr<VideoDecoder> openHeadlessVideo(MediaDecoder::Read read, const std::string& name) {
    return openVideoThroughModule(std::move(read), name);
}

}  // namespace kz
