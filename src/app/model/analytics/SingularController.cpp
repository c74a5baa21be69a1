/*
 * Sends attribution events through a service of its own, gated by ALLOW_SINGULAR, which init
 * raises once the edition, address and keys are all in place.
 */
#include "app/model/analytics/SingularController.h"

#include <nlohmann/json.hpp>

#include "app/KivoCredentials.h"
#include "app/extensions/ReportingService.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"

namespace kz::SingularController {
namespace {

ReportingService service;

void log(const std::string& operation, const std::string& message) {
    Debugger::log("[SingularManager " + operation + "] " + message + ' ');
}

}  // namespace

void init() {
    // Both are reset first, so a repeated init that returns early leaves reporting off.
    ALLOW_SINGULAR = false;
    service = {};
    if (!Constants::KIVO_ZAM_ENGLISH || KivoCredentials::attributionURL().empty()) return;
    const std::vector<std::string> keys = KivoCredentials::SINGULAR_KEYS_KZE();
    // The first two keys are joined with a colon into one credential; further keys are ignored.
    if (keys.size() < 2) return log("init", "Singular keys not found");
    service = {KivoCredentials::attributionURL(), keys[0] + ':' + keys[1]};
    ALLOW_SINGULAR = true;
    log("init", "Singular initialization successful");
}

bool event(const std::string& eventName) {
    if (ALLOW_SINGULAR) service.post({{"event", eventName}});
    log("event", (ALLOW_SINGULAR ? "Event sent: " : "singular not allowed ") + eventName);
    return ALLOW_SINGULAR;
}

}  // namespace kz::SingularController
