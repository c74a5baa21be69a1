/*
 * Sets two reminders with the same text, 7 and 20 days after the call.
 */
#include "app/controller/LocalNotificationsController.h"

#include "app/assets/XMLLangManager.h"
#include "app/extensions/Notifications_proxy.h"

namespace kz::LocalNotificationsController {

void scheduleInactiveNotification() {
    using namespace Notifications_proxy;
    for (const auto& [id, days] : {std::pair{INACTIVEDURING7DAYS, 7}, {INACTIVEDURING20DAYS, 20}}) {
        // Cancelling first restarts the count: a call on day 5 moves the first reminder from day 7
        // to day 12.
        cancelLocalNotification(id);
        scheduleLocalNotification(id, createFutureDate(std::chrono::days(days)), "",
                                  XMLLangManager::getText("Notifications.notif_6"));
    }
}

void registerForNotifications() {
    Notifications_proxy::registerForNotifications();
}

}  // namespace kz::LocalNotificationsController
