#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace kz {

// What the user has said about a permission.
enum class Authorisation { authorised, notDetermined, shouldExplain, denied, unknown, restricted };

enum class Connection { none, local, wideArea };

// The edges of the stage that a notch or a system bar may cover, in stage pixels.
struct SafeAreaInsets {
    double top = 0;
    double bottom = 0;
    double left = 0;
    double right = 0;
};

// A message that stays in front of the app until its one button is pressed.
struct Alert {
    std::string title;
    std::string message;
    std::string button;
};

struct LocalNotification {
    int id = 0;
    // Since 1970, UTC.
    std::chrono::milliseconds fireTime{};
    std::string channel;
    std::string category;
    std::string title;
    std::string body;

    bool operator==(const LocalNotification&) const = default;
};

// Facts about the machine, and the services of its operating system. Every callback is called on the frame thread, at
// the start of a later frame, and never inside the call that it was given to.
class Device {
public:
    using AuthorisationAnswer = std::function<void(Authorisation)>;

    virtual ~Device() = default;

    // Contains "Linux" on Android and on the desktop; on iOS it reads like "iPhone OS 16.4 iPhone14,2".
    [[nodiscard]] virtual std::string osDescription() const = 0;
    [[nodiscard]] virtual std::string manufacturer() const = 0;
    [[nodiscard]] virtual std::string model() const = 0;
    // An ISO 639 code in lower case, such as "pt".
    [[nodiscard]] virtual std::string language() const = 0;

    [[nodiscard]] virtual SafeAreaInsets safeAreaInsets() const = 0;
    virtual void setKeepAwake(bool keepAwake) = 0;

    [[nodiscard]] virtual Connection connection() const = 0;
    // `changed` is called once unasked, and then whenever the connection changes. It replaces the one given before.
    virtual void watchConnection(std::function<void()> changed) = 0;

    [[nodiscard]] virtual Authorisation recordPermission() const = 0;
    // False, and no answer, when the user cannot be asked.
    virtual bool requestRecordPermission(AuthorisationAnswer answer) = 0;
    [[nodiscard]] virtual bool canOpenSettings() const = 0;
    // Shows the app's page of the system settings. The app is activated again when the user comes back.
    virtual bool openSettings() = 0;

    // Returns at once; alerts that come while one is shown wait for their turn. `closed` may be empty.
    virtual void showAlert(Alert alert, std::function<void()> closed) = 0;

    [[nodiscard]] virtual Authorisation notificationPermission() const = 0;
    virtual void requestNotificationPermission(AuthorisationAnswer answer) = 0;
    // Replaces the notification with the same id. It is kept from run to run until it has been shown.
    virtual void scheduleNotification(LocalNotification notification) = 0;
    virtual void cancelNotification(int id) = 0;

    // Shows an app's store page inside this app. False where there is no such view.
    virtual bool showStorePage(const std::string& storeId) = 0;
    // Opens an http or https address in the browser. False for any other address, or without a browser.
    virtual bool openWebPage(const std::string& url) = 0;
};

}  // namespace kz
