#pragma once

#include "app/model/account/AccountManager.h"
#include "runtime/display/MovieClip.h"
#include "runtime/text/TextField.h"
#include "support/AppTest.h"

namespace kz {

// A test of the child's screens.
class MenuTest : public AppTest {
protected:
    // Launches the app and goes home, with this many profiles.
    void launchWithProfiles(int count, const DriveOptions& options = {}) {
        launch(options);
        for (int index = 0; index < count; ++index)
            AccountManager::createAccount("Kid " + std::to_string(index), "008");
        openPlace(*app, "home");
    }

    // What is shown under that path; anything else throws.
    template <class T = MovieClip>
    static T& shown(const std::string& path) {
        T* found = dynamic_cast<T*>(Driver::find(path));
        if (!found) throw std::runtime_error(path + " is not shown on " + Driver::screen());
        return *found;
    }
    static std::string textOf(const std::string& path) { return shown<TextField>(path).text(); }
    static bool isShown(const std::string& path) { return Driver::find(path) != nullptr; }
    static Point middleOf(const std::string& path) { return shown<DisplayObject>(path).stageBounds().center(); }
};

}  // namespace kz
