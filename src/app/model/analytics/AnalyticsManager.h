#pragma once

#include <map>
#include <string>

// The one door through which the app reports usage. Nothing is sent unless the settings name a service and a key.
namespace kz::AnalyticsManager {

using Properties = std::map<std::string, std::string>;

// Events before this are dropped.
void init();
void logEvent(const std::string& event, const Properties& properties = {});
void updateUserProperties();
// Tells the attribution service that a parent account was created.
void logRegistration();

}  // namespace kz::AnalyticsManager
