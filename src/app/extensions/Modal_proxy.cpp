/*
 * Fills in a missing title, logs the texts and hands the alert to the device.
 */
#include "app/extensions/Modal_proxy.h"

#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"

namespace kz::Modal_proxy {

void showModalConfirmationDialog(const std::string& title, const std::string& message, const std::string& button,
                                 std::function<void()> closeCallback) {
    Alert alert{title.empty() ? Constants::APP_NAME : title, message, button};
    // Logged before the alert is moved away on the next line, as its title is read here.
    Debugger::logMult("Modal_proxy building alert with title:", alert.title, "message:", message, "button:", button);
    platform().device->showAlert(std::move(alert), std::move(closeCallback));
}

}  // namespace kz::Modal_proxy
