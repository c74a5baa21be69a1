#pragma once

#include "drive/Driver.h"

namespace kz {

// Works the app on the desktop platform, through the mouse and key events of its window.
class WindowDriver {
public:
    // Opens the window, runs the script from the first screen on, and closes it. Passes on what the script throws, and
    // throws the app's uncaught errors.
    static void run(const std::string& edition, Size size, const std::function<void(Driver&, WindowDriver&)>& script);

    // Frames keep to the desktop's clock. Otherwise more are run in between, to get somewhere quickly.
    bool realTime = false;

private:
    explicit WindowDriver(Size size) : hands(size) {}

    void nextFrame();
    void deliverInput();

    // Only collects what the driver does.
    HeadlessWindow hands;
};

}  // namespace kz
