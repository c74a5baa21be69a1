#pragma once

#include <memory>

#include "platform/AudioOutput.h"

namespace kz {

// The desktop's sound server, reached at the first sound and fed from a thread of its own, so that a slow frame is not
// heard.
std::shared_ptr<AudioOutput> makePulseSpeakers();

}  // namespace kz
