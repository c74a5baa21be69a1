#pragma once

#include <functional>

#include "platform/Platform.h"
#include "platform/backends/mpg123/SoundFileDecoder.h"
#include "platform/backends/posix/PosixFiles.h"

namespace kz {

// A platform with all that the desktop and the headless one have in common. They add the clock, the window, the device,
// the speakers and the microphone, and say how videos are opened and readied. `beforeServices` may replace what the
// built-in services will use.
Platform sharedBackEnds(const FolderLayout& layout, VideoOpener openVideo,
                        const std::function<void(Platform&)>& beforeServices = {},
                        std::function<void()> prepareVideo = {});

}  // namespace kz
