#pragma once

#include <memory>

#include "platform/MediaDecoder.h"

namespace kz {

std::shared_ptr<MediaDecoder> makeLibavDecoder();

}  // namespace kz
