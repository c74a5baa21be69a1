#pragma once

#include <functional>
#include <string>

// The device's own alert, with one button.
namespace kz::Modal_proxy {

// An empty title is the app's name. Returns at once.
void showModalConfirmationDialog(const std::string& title, const std::string& message, const std::string& button,
                                 std::function<void()> closeCallback = {});

}  // namespace kz::Modal_proxy
