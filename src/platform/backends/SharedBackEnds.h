#pragma once

#include "platform/Platform.h"
#include "platform/backends/posix/PosixFiles.h"

namespace kz {

// A platform with all that the desktop and the headless one have in common. They add the clock, the window, the device,
// the speakers and the microphone.
Platform sharedBackEnds(const FolderLayout& layout);

}  // namespace kz
