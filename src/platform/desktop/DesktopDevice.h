/*
 * Declares the device that a desktop offers the app. What a desktop lacks is answered here with a
 * constant, and the rest is left to the source file. A timer keeps the network's state and the
 * notifications current while the event loop runs.
 */
#pragma once

#include <QTimer>

#include "platform/Clock.h"
#include "platform/Platform.h"
#include "platform/desktop/AlertOverlay.h"
#include "platform/desktop/NotificationBook.h"

namespace kz {

// A Linux desktop as a device. It asks no permissions and has no store. Nothing of the app runs while it is closed, so
// a notification that falls due then is shown at the next start.
class DesktopDevice : public Device {
public:
    // Polls at once, so the mailbox, clock and files in `platform` must be set before.
    DesktopDevice(const Platform& platform, std::shared_ptr<AlertOverlay> alerts);

    [[nodiscard]] std::string osDescription() const override;
    [[nodiscard]] std::string manufacturer() const override;
    [[nodiscard]] std::string model() const override;
    [[nodiscard]] std::string language() const override;
    [[nodiscard]] SafeAreaInsets safeAreaInsets() const override { return {}; }
    void setKeepAwake(bool keepAwake) override;
    // The finding of the last poll, so it can be a few seconds old.
    [[nodiscard]] Connection connection() const override { return network; }
    void watchConnection(std::function<void()> changed) override;
    [[nodiscard]] Authorisation recordPermission() const override { return Authorisation::authorised; }
    bool requestRecordPermission(AuthorisationAnswer answer) override;
    [[nodiscard]] bool canOpenSettings() const override { return false; }
    bool openSettings() override { return false; }
    void showAlert(Alert alert, std::function<void()> closed) override;
    [[nodiscard]] Authorisation notificationPermission() const override { return Authorisation::authorised; }
    // There is nobody to ask, so the answer is a yes through the mailbox.
    void requestNotificationPermission(AuthorisationAnswer answer) override { grant(std::move(answer)); }
    void scheduleNotification(LocalNotification notification) override { notifications.schedule(notification); }
    void cancelNotification(int id) override { notifications.cancel(id); }
    bool showStorePage(const std::string&) override { return false; }
    bool openWebPage(const std::string& url) override;

private:
    void grant(AuthorisationAnswer answer);
    void poll();

    std::shared_ptr<Mailbox> mailbox;
    std::shared_ptr<Clock> clock;
    std::shared_ptr<AlertOverlay> alerts;
    NotificationBook notifications;
    Connection network = Connection::none;
    // Empty while nobody watches.
    std::function<void()> connectionChanged;
    // Declared last and so destroyed first: no poll can come once the members that it uses are
    // going.
    QTimer pollTimer;
};

}  // namespace kz
