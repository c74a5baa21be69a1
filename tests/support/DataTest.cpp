/*
 * Sets the constants that the app's data and services run under, swaps the platform's settings and
 * network for scripted ones, and steps frames until a condition holds. A scripted request is noted
 * first, then either answered inside `send` or left with its listener kept for `trickle` and
 * `answerLatest`.
 */
#include "support/DataTest.h"

#include "app/model/DBManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/RecordFields.h"
#include "app/utils/Debugger.h"
#include "runtime/core/Text.h"

namespace kz {

Http::Transfer ScriptedHttp::send(HttpRequest request, Listener listener) {
    requests.push_back(request);
    // With no `answer` set, the reply is a 404; an `answer` that returns nothing leaves the
    // request pending. A reply reaches the listener before `send` returns.
    if (const auto response = answer ? answer(request) : HttpResponse{.status = 404}) {
        listener.done(*response);
    } else {
        unanswered.push_back(std::move(listener));
    }
    return nullptr;
}

void ScriptedHttp::trickle() const {
    for (const Listener& listener : unanswered) listener.moved();
}

void ScriptedHttp::answerLatest(const HttpResponse& response) {
    // Needs at least one unanswered request, as `back` on an empty vector is undefined.
    unanswered.back().done(response);
    unanswered.pop_back();
}

DataTest::DataTest() {
    Constants::APP_STORE_VERSION = Constants::KIVO_ZAM_SPANISH = Constants::CONNECTION_AVAILABLE = true;
    Constants::APP_ID = "KivoZamSpanish";
    Constants::APP_VERSION_NUMBER = Constants::APP_VERSION_LABEL = "4.4.0";
    Constants::PLATFORM_OS = "Android";
    Constants::I18NLANGUAGE = "en";
}

void DataTest::configure(Settings::Values settings) {
    platform().settings = std::make_shared<Settings>(std::move(settings));
}

void DataTest::start() {
    DBManager::getInstance().initDBs();
}

void DataTest::restart() {
    // Comes before the pointer is cleared, since the account is reached through it.
    if (AccountManager::currentAccountSelected) AccountManager::currentAccountSelected->cancelAll();
    AccountManager::currentAccountSelected = nullptr;
    Constants::HAS_SEEN_ONBOARDING_UPGRADE = false;
    UserData::userID.clear();
    Records::DeviceRecord record;
    Records::fields(record, []<class Field>(const char*, Field& field, Records::Presence = {}) {
        // Fields that cannot be copy-assigned keep their value.
        if constexpr (std::is_copy_assignable_v<Field>) field = {};
    });
    start();
}

ScriptedHttp& DataTest::scriptHttp() {
    const auto http = std::make_shared<ScriptedHttp>();
    platform().http = http;
    return *http;
}

void DataTest::setActive(bool active) {
    machine.window().setActive(active);
    runFrames(1);
}

void DataTest::runUntil(const std::function<bool()>& condition) {
    const Seconds deadline = now() + 120s;
    while (!condition() && now() < deadline) runFrames(1);
    // Checked again after the loop, so a condition met by the very last frame still passes.
    ASSERT_TRUE(condition());
}

bool DataTest::isLogged(std::string_view part) {
    return std::ranges::any_of(Debugger::history(), [part](const auto& line) { return Text::contains(line, part); });
}

}  // namespace kz
