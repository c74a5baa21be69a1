#pragma once

#include <functional>
#include <string>

namespace kz {

// The settings of one portrait pop-up.
struct PopupParams {
    // Marked-up texts, for a pop-up that shows a message.
    std::string title;
    std::string text;
    // The address that a password reset was asked for.
    std::string email;
    // Shows the red close button.
    bool closable = true;
    // Runs when the parent closes the pop-up with that button.
    std::function<void()> closeCallback;
    // Asked at every close. True has the screen under the pop-up built again.
    std::function<bool(bool isUserAction)> shouldRebuildParent;
};

}  // namespace kz
