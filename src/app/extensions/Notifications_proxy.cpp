/*
 * Passes permission requests and local notifications to the device, and works out dates from the
 * platform's clock.
 */
#include "app/extensions/Notifications_proxy.h"

#include <algorithm>

#include "platform/Clock.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"

namespace kz::Notifications_proxy {

Date createFutureDate(std::chrono::seconds wait) {
    // A wait of 60 s adds 60,000 ms.
    return platform().clock->unixTime() + std::max(0s, wait);
}

void registerForNotifications() {
    platform().device->requestNotificationPermission([](Authorisation answer) {
        // An answer that settles nothing leads to a new request; any other answer ends the chain.
        if (answer == Authorisation::shouldExplain || answer == Authorisation::notDetermined)
            registerForNotifications();
    });
}

bool areNotificationsAuthorized() {
    return platform().device->notificationPermission() == Authorisation::authorised;
}

void scheduleLocalNotification(int id, Date scheduleDate, const std::string& title, const std::string& message) {
    // The id is what cancelLocalNotification needs later.
    platform().device->scheduleNotification({id, scheduleDate, "trial_channel", "INVITE_CATEGORY", title, message});
}

void cancelLocalNotification(int id) {
    platform().device->cancelNotification(id);
}

}  // namespace kz::Notifications_proxy
