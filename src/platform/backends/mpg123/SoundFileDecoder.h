#pragma once

#include <functional>
#include <memory>
#include <string>

#include "platform/MediaDecoder.h"

namespace kz {

using VideoOpener = std::function<std::unique_ptr<VideoDecoder>(MediaDecoder::Read read, const std::string& name)>;

// Reads MP3 and WAVE sounds itself, and hands videos to `openVideo`, so that the libraries that read video need not be
// loaded before the first one plays. `prepareVideo`, if any, is called a little before.
std::shared_ptr<MediaDecoder> makeSoundFileDecoder(VideoOpener openVideo, std::function<void()> prepareVideo = {});

}  // namespace kz
