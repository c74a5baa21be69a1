#pragma once

#include <memory>
#include <string>

#include "platform/VideoDecoder.h"

namespace kz {

// How the headless platform reads videos: with libav, which a program that links this platform links too. A program
// that defines this function itself links no libav, and may read them as the desktop does.
std::unique_ptr<VideoDecoder> openHeadlessVideo(MediaDecoder::Read read, const std::string& name);

}  // namespace kz
