#pragma once

#include <memory>
#include <string>

#include "platform/VideoDecoder.h"

namespace kz {

// An mp4 file.
std::unique_ptr<VideoDecoder> openLibavVideo(MediaDecoder::Read read, const std::string& name);

}  // namespace kz
