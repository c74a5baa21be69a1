/*
 * Plays the part of the phone and its user. Requests from the app are counted or listed for the
 * script to inspect, and the answers come from fields that the script has set. Callbacks are
 * posted to the mailbox instead of being called on the spot, so the app is not re-entered from
 * within its own request.
 */
#include "platform/headless/ScriptedDevice.h"

#include <utility>

#include "platform/WebAddress.h"

namespace kz {

void ScriptedDevice::setConnection(Connection connection) {
    // The exchange yields the former connection, so setting the same one again posts nothing.
    if (std::exchange(network, connection) != connection && connectionChanged) mailbox->post(connectionChanged);
}

void ScriptedDevice::dismissAlert() {
    if (alerts.empty()) return;
    if (alertsClosed.front()) mailbox->post(alertsClosed.front());
    alerts.pop_front();
    alertsClosed.pop_front();
}

std::string ScriptedDevice::osDescription() const {
    return os == Os::ios ? "iPhone OS 16.4 " + model() : "Linux 5.10";
}

void ScriptedDevice::watchConnection(std::function<void()> changed) {
    connectionChanged = std::move(changed);
    // A new watcher is called once without any change, and so learns the present state.
    if (connectionChanged) mailbox->post(connectionChanged);
}

bool ScriptedDevice::requestRecordPermission(AuthorisationAnswer answer) {
    if (!recordingAnswer) return false;
    ++recordRequests;
    // The scripted answer is copied at the time of the request, but the permission itself changes
    // only when the mailbox runs this.
    mailbox->post([this, answer = std::move(answer), said = *recordingAnswer] { answer(recording = said); });
    return true;
}

bool ScriptedDevice::openSettings() {
    if (hasSettings) ++settingsOpened;
    return hasSettings;
}

void ScriptedDevice::showAlert(Alert alert, std::function<void()> closed) {
    // Both queues grow and shrink together, so that the callback at the front belongs to the alert
    // at the front. An empty callback is queued too.
    alerts.push_back(std::move(alert));
    alertsClosed.push_back(std::move(closed));
}

void ScriptedDevice::requestNotificationPermission(AuthorisationAnswer answer) {
    mailbox->post([this, answer = std::move(answer)] { answer(notifying = notifyingAnswer); });
}

void ScriptedDevice::scheduleNotification(LocalNotification notification) {
    const int id = notification.id;
    notifications[id] = std::move(notification);
}

bool ScriptedDevice::showStorePage(const std::string& storeId) {
    if (os == Os::ios) storePages.push_back(storeId);
    return os == Os::ios;
}

bool ScriptedDevice::openWebPage(const std::string& url) {
    if (isWebAddress(url)) webPages.push_back(url);
    return isWebAddress(url);
}

}  // namespace kz
