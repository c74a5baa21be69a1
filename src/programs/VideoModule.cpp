// The module that reads videos for the app, loaded on the first video.

#include <exception>

#include "platform/backends/libav/LibavDecoder.h"
#include "platform/desktop/VideoModule.h"

extern "C" [[gnu::visibility("default")]] kz::VideoDecoder* kivozamOpenVideo(kz::MediaDecoder::Read* read,
                                                                             const std::string* name,
                                                                             std::string* error) {
    // What it throws stays on this side, as a message.
    try {
        return kz::openLibavVideo(std::move(*read), *name).release();
    } catch (const std::exception& failure) {
        *error = failure.what();
        return nullptr;
    }
}

static_assert(std::is_same_v<decltype(&kivozamOpenVideo), kz::VideoModuleEntry>);
