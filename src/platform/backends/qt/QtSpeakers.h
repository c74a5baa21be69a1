#pragma once

#include <memory>

#include "platform/AudioOutput.h"

namespace kz {

// The default output device, opened at the first sound and fed by a thread of its own, so that a slow frame is not
// heard.
std::shared_ptr<AudioOutput> makeQtSpeakers();

}  // namespace kz
