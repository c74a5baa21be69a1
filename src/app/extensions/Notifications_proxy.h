#pragma once

#include <chrono>
#include <string>

// The device's local notifications.
namespace kz::Notifications_proxy {

// Since 1970, UTC.
using Date = std::chrono::milliseconds;

// A negative wait gives the current time.
Date createFutureDate(std::chrono::seconds wait);

// Asks the user to allow notifications.
void registerForNotifications();
bool areNotificationsAuthorized();

void scheduleLocalNotification(int id, Date scheduleDate, const std::string& title, const std::string& message);
void cancelLocalNotification(int id);

}  // namespace kz::Notifications_proxy
