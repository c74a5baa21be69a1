#pragma once

#include <functional>
#include <string>

#include "platform/desktop/CommandLine.h"

namespace kz {

// Opens the window, calls `start` to fill the stage, and runs frames until the app exits, the window is closed or the
// process is told to end. Where the edition already runs, it brings that window to the front instead and returns. A
// failure to start throws.
void runOnDesktop(const std::string& edition, const CommandLine& options, const std::function<void()>& start);

}  // namespace kz
