/*
 * Turns the device's permission status into one of four steps supplied by the caller. A check
 * starts in loop, and statusCheck picks the step; the explaining step leads on to a request and
 * the denied step to the settings, and both come back to statusCheck with a new status. The steps
 * are shared state, so one check runs at a time.
 */
#include "app/controller/PermissionsController.h"

#include <array>

#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

// In the order of Authorisation.
constexpr std::array statusNames{"authorised", "not_determined", "should_explain", "denied", "unknown", "restricted"};

void log(const std::string& message) {
    Debugger::log("[PermissionsController] " + message);
}

}  // namespace

PermissionsController& PermissionsController::instance() {
    return Runtime::current().service<PermissionsController>();
}

void PermissionsController::loop(const Ref<ViewCallback>& authorized, const Ref<ViewCallback>& explain,
                                 const Ref<ViewCallback>& denied, const Ref<ViewCallback>& final) {
    // The steps are null before the first check, hence the test.
    for (const auto& step : {steps.authorized, steps.explain, steps.denied, steps.final}) {
        if (step) step->dispose();
    }
    steps = {authorized, explain, denied, final};
    // A desktop counts as authorised without being asked.
    if (Constants::isDesktop()) return statusCheck(Authorisation::authorised, true);
    if (Constants::isAndroid()) statusCheck(platform().device->recordPermission(), true);
}

// `first` keeps the app from asking forever: an undetermined status leads to a request on the
// first check, but to the final step once a request or a visit to the settings has been made.
void PermissionsController::statusCheck(Authorisation status, bool first) {
    log(std::string("PermissionsController statusCheck ") + statusNames.at(static_cast<std::size_t>(status)));
    switch (status) {
        case Authorisation::authorised: return steps.authorized->createView();
        case Authorisation::notDetermined: return first ? request() : steps.final->createView();
        case Authorisation::shouldExplain:
            // Joined before the step is shown, so that a step which is done immediately still
            // continues.
            steps.explain->onDone.addOnce(this, &PermissionsController::request);
            return steps.explain->createView();
        case Authorisation::denied:
        case Authorisation::unknown:
        case Authorisation::restricted:
            steps.denied->onDone.addOnce(this, &PermissionsController::openSettings);
            return steps.denied->createView();
    }
}

void PermissionsController::request() {
    const bool asked = platform().device->requestRecordPermission(guard([this](Authorisation answer) {
        // Some devices answer "authorised" for the app as a whole while the microphone itself was refused.
        const Authorisation own = platform().device->recordPermission();
        // With the answer "authorised" but an own status of "should_explain", the latter is used,
        // and the parent sees the explanation instead of the authorised step.
        const bool refused = answer == Authorisation::authorised && own == Authorisation::shouldExplain;
        statusCheck(refused ? own : answer, false);
    }));
    if (asked) return;
    log("requestAuthorisationForPermission false");
    steps.final->createView();
}

void PermissionsController::openSettings() {
    if (!platform().device->canOpenSettings()) return steps.final->createView();
    if (!platform().device->openSettings()) return log("Settings panel couldn't open");
    log("Settings panel opened");
    // The status is read again when the app becomes active. If it is still denied, the denied step
    // is shown once more.
    Runtime::current().activated.addOnce(this, [this] {
        log("Settings panel closed ");
        statusCheck(platform().device->recordPermission(), false);
    });
}

}  // namespace kz
