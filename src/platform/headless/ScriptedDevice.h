#pragma once

#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/Device.h"
#include "platform/Mailbox.h"

namespace kz {

enum class Os { android, ios };

// A phone whose facts and whose user's answers a script sets, and which remembers what the app asked of it.
class ScriptedDevice : public Device {
public:
    ScriptedDevice(std::shared_ptr<Mailbox> mailbox, Os os, std::string language)
        : mailbox(std::move(mailbox)), os(os), languageCode(std::move(language)) {}

    // What a script sets.
    SafeAreaInsets insets;
    Authorisation recording = Authorisation::authorised;
    Authorisation notifying = Authorisation::notDetermined;
    // What the user will say. Without an answer about recording, the user cannot be asked.
    std::optional<Authorisation> recordingAnswer = Authorisation::authorised;
    Authorisation notifyingAnswer = Authorisation::authorised;
    bool hasSettings = true;
    void setConnection(Connection connection);
    // Presses the button of the alert in front.
    void dismissAlert();

    // What the app has asked for.
    bool keptAwake = false;
    int recordRequests = 0;
    int settingsOpened = 0;
    // Those not yet dismissed, the one in front first.
    std::deque<Alert> alerts;
    std::map<int, LocalNotification> notifications;
    std::vector<std::string> storePages;
    std::vector<std::string> webPages;

    [[nodiscard]] std::string osDescription() const override;
    [[nodiscard]] std::string manufacturer() const override { return os == Os::ios ? "Apple" : "Generic"; }
    [[nodiscard]] std::string model() const override { return os == Os::ios ? "iPhone14,2" : "Phone"; }
    [[nodiscard]] std::string language() const override { return languageCode; }
    [[nodiscard]] SafeAreaInsets safeAreaInsets() const override { return insets; }
    void setKeepAwake(bool keepAwake) override { keptAwake = keepAwake; }
    [[nodiscard]] Connection connection() const override { return network; }
    void watchConnection(std::function<void()> changed) override;
    [[nodiscard]] Authorisation recordPermission() const override { return recording; }
    bool requestRecordPermission(AuthorisationAnswer answer) override;
    [[nodiscard]] bool canOpenSettings() const override { return hasSettings; }
    bool openSettings() override;
    void showAlert(Alert alert, std::function<void()> closed) override;
    [[nodiscard]] Authorisation notificationPermission() const override { return notifying; }
    void requestNotificationPermission(AuthorisationAnswer answer) override;
    void scheduleNotification(LocalNotification notification) override;
    void cancelNotification(int id) override { notifications.erase(id); }
    bool showStorePage(const std::string& storeId) override;
    bool openWebPage(const std::string& url) override;

private:
    std::shared_ptr<Mailbox> mailbox;
    Os os;
    std::string languageCode;
    Connection network = Connection::local;
    std::function<void()> connectionChanged;
    std::deque<std::function<void()>> alertsClosed;
};

}  // namespace kz
