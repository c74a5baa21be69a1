/*
 * Posts usage reports as JSON through one shared ReportingService, which init configures from the
 * credentials; registrations go through SingularController instead.
 */
#include "app/model/analytics/AnalyticsManager.h"

#include <nlohmann/json.hpp>

#include "app/KivoCredentials.h"
#include "app/extensions/ReportingService.h"
#include "app/model/analytics/SingularController.h"
#include "app/model/dataschemes/UserData.h"

namespace kz::AnalyticsManager {
namespace {

ReportingService service;

}  // namespace

void init() {
    SingularController::init();
    service = {KivoCredentials::analyticsURL(), KivoCredentials::analyticsKey()};
}

void logEvent(const std::string& event, const Properties& properties) {
    // The user ID is read at each call, so a changed ID shows in the next report.
    service.post({{"userID", UserData::stringID}, {"event", event}, {"properties", properties}});
}

void updateUserProperties() {
    service.post({{"userID", UserData::stringID}, {"userProperties", UserData::getAmplitudeData()}});
}

void logRegistration() {
    SingularController::event("sng_complete_registration");
}

}  // namespace kz::AnalyticsManager
