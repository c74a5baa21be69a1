#pragma once

// Reminds a family that has not come back for a while.
namespace kz::LocalNotificationsController {

inline constexpr int INACTIVEDURING7DAYS = 6;
inline constexpr int INACTIVEDURING20DAYS = 7;

// The notification pop-up was offered in this run.
inline bool authorizationAsked = false;

// Moves both reminders, so that they count from now.
void scheduleInactiveNotification();
void registerForNotifications();

}  // namespace kz::LocalNotificationsController
