/*
 * Answers the app's questions about the machine through Qt, and reaches the desktop's services
 * over D-Bus. One timer drives what has to be watched: each poll compares the network with the
 * last one seen and shows the notifications that have fallen due. News for the app goes through
 * the mailbox instead of being called on the spot.
 */
#include "platform/desktop/DesktopDevice.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDesktopServices>
#include <QLocale>
#include <QNetworkInterface>
#include <QUrl>

#include "platform/WebAddress.h"

namespace kz {
namespace {

constexpr std::chrono::seconds pollPeriod{3};
constexpr const char* appName = "Kivo Zam";
// The screen saver is held off for as long as the connection of this name is open.
constexpr const char* keepAwakeLine = "keepAwake";
constexpr const char* notificationLine = "notifications";

Connection presentConnection() {
    Connection best = Connection::none;
    for (const QNetworkInterface& each : QNetworkInterface::allInterfaces()) {
        // An interface that runs but has just a loopback or link-local address leads nowhere.
        const bool carries =
            each.flags().testFlag(QNetworkInterface::IsRunning) &&
            std::ranges::any_of(each.addressEntries(), [](const auto& entry) { return entry.ip().isGlobal(); });
        if (!carries) continue;
        // Linux names mobile broadband interfaces "ww...". Any other that carries wins at once; a
        // mobile one is kept as second best while the search goes on.
        if (!each.name().startsWith("ww")) return Connection::local;
        best = Connection::wideArea;
    }
    return best;
}

// Calls one of the desktop's standard services, without waiting. A desktop without a session bus has none.
void tellDesktop(const char* line, const QString& service, const char* method, const QVariantList& arguments) {
    if (qEnvironmentVariableIsEmpty("DBUS_SESSION_BUS_ADDRESS")) return;
    // The same name serves as the bus name and the interface, and the path follows it:
    // "Notifications" is called at /org/freedesktop/Notifications.
    const QString name = "org.freedesktop." + service;
    QDBusMessage call = QDBusMessage::createMethodCall(name, "/org/freedesktop/" + service, name, method);
    call.setArguments(arguments);
    // A connection already open under this name is used again.
    QDBusConnection::connectToBus(QDBusConnection::SessionBus, line).send(call);
}

void show(const LocalNotification& notification) {
    // The types matter as much as the values: D-Bus matches a call by its signature, and Notify
    // takes an unsigned id and a signed timeout. A timeout of -1 leaves the choice to the desktop.
    constexpr uint replacesNone = 0;
    constexpr int usualTimeout = -1;
    const QString title = notification.title.empty() ? appName : notification.title.c_str();
    tellDesktop(notificationLine, "Notifications", "Notify",
                {appName, replacesNone, QString(), title, notification.body.c_str(), QStringList(), QVariantMap(),
                 usualTimeout});
}

}  // namespace

DesktopDevice::DesktopDevice(const Platform& platform, std::shared_ptr<AlertOverlay> alerts)
    : mailbox(platform.mailbox), clock(platform.clock), alerts(std::move(alerts)), notifications(platform.files) {
    // The first poll fills in the network and shows what fell due while the app was closed,
    // without waiting for the timer. It uses the clock, which must be in `platform` by now.
    poll();
    pollTimer.callOnTimeout([this] { poll(); });
    pollTimer.start(pollPeriod);
}

std::string DesktopDevice::osDescription() const {
    return "Linux " + QSysInfo::kernelVersion().toStdString();
}

std::string DesktopDevice::manufacturer() const {
    return QSysInfo::productType().toStdString();
}

std::string DesktopDevice::model() const {
    return "Desktop " + QSysInfo::currentCpuArchitecture().toStdString();
}

std::string DesktopDevice::language() const {
    // "de-DE" gives "de". An empty list gives an empty text, and that or a lone letter falls back
    // to English.
    const QString code = QLocale::system().uiLanguages().value(0).section('-', 0, 0).toLower();
    return code.size() < 2 ? "en" : code.toStdString();
}

void DesktopDevice::setKeepAwake(bool keepAwake) {
    // Closing the connection ends the hold, so the answer to Inhibit need not be kept.
    if (!keepAwake) return QDBusConnection::disconnectFromBus(keepAwakeLine);
    tellDesktop(keepAwakeLine, "ScreenSaver", "Inhibit", {appName, "A child is listening and speaking"});
}

void DesktopDevice::watchConnection(std::function<void()> changed) {
    connectionChanged = std::move(changed);
    // A new watcher hears at once, without a change, so that it can ask for the present state. An
    // empty function ends the watching.
    if (connectionChanged) mailbox->post(connectionChanged);
}

bool DesktopDevice::requestRecordPermission(AuthorisationAnswer answer) {
    grant(std::move(answer));
    return true;
}

void DesktopDevice::showAlert(Alert alert, std::function<void()> closed) {
    alerts->show(std::move(alert), std::move(closed));
}

bool DesktopDevice::openWebPage(const std::string& url) {
    // An address that fails the check is not handed to the desktop, which would open other kinds
    // of links too.
    return isWebAddress(url) && QDesktopServices::openUrl(QUrl(QString::fromStdString(url)));
}

void DesktopDevice::grant(AuthorisationAnswer answer) {
    mailbox->post([answer = std::move(answer)] { answer(Authorisation::authorised); });
}

void DesktopDevice::poll() {
    const Connection present = presentConnection();
    // The exchange comes first, so `network` is up to date even when nobody watches, and before
    // the watcher asks for it. A connection lost and regained between two polls goes unnoticed.
    if (std::exchange(network, present) != present && connectionChanged) mailbox->post(connectionChanged);
    for (const LocalNotification& due : notifications.takeDue(clock->unixTime())) show(due);
}

}  // namespace kz
