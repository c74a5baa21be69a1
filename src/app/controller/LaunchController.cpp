/*
 * Takes the app from its start to the point where the start-up loads are done. With a connection,
 * init first fetches the remote settings; success, failure and timeout all lead to initLibs, which
 * connects its listeners and then starts the loads. Their signals call checkIfAllLoadingsComplete,
 * which goes by the flags of the four loads, not by which signal came, and dispatches
 * launchCompleted once. The splash deadline is created in init and shared by the settings request
 * and the checksum list. The pop-ups about storage, settings and sound wait for the interface
 * texts.
 */
#include "app/controller/LaunchController.h"

#include <algorithm>
#include <charconv>
#include <pugixml.hpp>

#include "app/KivoCredentials.h"
#include "app/assets/RemoteAssetsDownloader.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/assets/XMLLangManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/extensions/Modal_proxy.h"
#include "app/model/DBManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Debugger.h"
#include "app/utils/Misc.h"
#include "app/utils/global.h"
#include "catalogue/AppVersion.h"
#include "platform/AudioOutput.h"
#include "platform/Device.h"
#include "platform/Settings.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/io/UrlRequest.h"

namespace kz {
namespace {

// The splash waits for the network no longer than this: for the remote settings, and on a first start for the checksum
// list after them.
constexpr Seconds splashTimeout = 5s;

// Trailing zeros are dropped, so "2.10.0" and "2.10" both give 2, 10 and compare as equal. A zero
// in the middle stays: "2.0.1" gives 2, 0, 1.
std::vector<long> versionNumbers(const std::string& version) {
    std::vector<long> numbers;
    for (const std::string& piece : Text::split(version, ".")) {
        // The number is written straight into the new last element. If the piece has no leading
        // digits or is too large, from_chars leaves the 0 there, while "3b" is read as 3.
        std::from_chars(piece.data(), piece.data() + piece.size(), numbers.emplace_back(0));
    }
    while (!numbers.empty() && numbers.back() == 0) numbers.pop_back();
    return numbers;
}

void checkForUpdate(const pugi::xml_node& app) {
    // A missing node or attribute reads as an empty string in pugixml. That gives no numbers and
    // is never newer, so incomplete settings announce no update, and the mandatory flag is not
    // even looked at.
    if (!isNewerVersion(app.attribute("latestVersion").value(), Constants::APP_VERSION_NUMBER)) return;
    Constants::UPDATE_AVAILABLE = true;
    Constants::MANDATORY_UPDATE = std::string_view(app.attribute("mandatoryUpdate").value()) == "true";
}

std::string interfaceLanguage() {
    // An override is taken as it is, without a check against the translated languages below.
    if (Constants::OVERRIDE_LANG) {
        Debugger::log("WARNING - OVERRIDING LANGUAGE TO " + *Constants::OVERRIDE_LANG);
        return *Constants::OVERRIDE_LANG;
    }
    const std::string device = platform().device->language();
    const auto translated = {"fr", "es", "pt", "it", "de"};
    // Only an exact match counts: "it" stays "it", and "ja" becomes "en".
    return std::ranges::find(translated, device) == translated.end() ? "en" : device;
}

std::string deviceModel() {
    // The system name has to go first, because it contains a family name. "iPhone OS 9.3 iPod5,1"
    // gives "iPod5,1"; with the system name left in, the search for "iPhone" would match at the
    // start and return the whole string.
    const std::string description = Text::replaceFirst(platform().device->osDescription(), "iPhone OS", "");
    for (const char* family : {"iPad", "iPhone", "iPod"}) {
        if (const auto start = description.find(family); start != std::string::npos) return description.substr(start);
    }
    // Reached when the description names none of the families, as on other platforms.
    return "iPad2";
}

void checkStorage() {
    // Low space is only reported; the launch goes on behind the pop-up.
    if (Misc::getDiskSpaceAvailable() >= Constants::MIN_DISK_SPACE) return;
    AnalyticsManager::logEvent("Pop Up: Low Memory");
    Modal_proxy::showModalConfirmationDialog(XMLLangManager::getText("PopUps.lowMemory_title"),
                                             XMLLangManager::getText("PopUps.lowMemory_text"), "OK");
}

// A settings file that could not be read, in whole or in part, would otherwise go unnoticed: the app runs on without
// it.
void checkSettings() {
    const Settings& settings = *platform().settings;
    const global::Replacements named{{"file", settings.source()}};
    // An unreadable file has no lines worth reporting, so this case ends the check with its own
    // message.
    if (!settings.couldBeRead()) {
        Debugger::log("Settings file " + settings.source() + " cannot be read", true);
        return Modal_proxy::showModalConfirmationDialog(global::getText("PopUps.settings_title"),
                                                        global::getText("PopUps.settingsUnreadable_text", named), "OK");
    }
    const std::vector<int>& skipped = settings.skippedLines();
    if (skipped.empty()) return;
    std::vector<std::string> numbers(skipped.size());
    std::ranges::transform(skipped, numbers.begin(), [](int number) { return std::to_string(number); });
    Debugger::log("Settings file " + settings.source() + ": skipped line " + Text::join(numbers, ", "), true);
    const bool one = skipped.size() == 1;
    global::Replacements replacements = named;
    replacements[one ? "line" : "lines"] = Text::join(numbers, ", ");
    Modal_proxy::showModalConfirmationDialog(
        global::getText("PopUps.settings_title"),
        global::getText(one ? "PopUps.settingsLine_text" : "PopUps.settingsLines_text", replacements), "OK");
}

// Without it the app would be silent without a word, and no speaking game could hear the child.
void checkSound() {
    // A platform without an audio object cannot be asked, and gives no warning.
    if (!platform().audio || platform().audio->isHeard()) return;
    Debugger::log("The sound cannot be heard", true);
    Modal_proxy::showModalConfirmationDialog(XMLLangManager::getText("PopUps.noSound_title"),
                                             XMLLangManager::getText("PopUps.noSound_text"), "OK");
}

}  // namespace

bool isNewerVersion(const std::string& version, const std::string& than) {
    // Vectors compare element by element as numbers: "1.10" is newer than "1.9" because 10 is
    // greater than 9. If one is the beginning of the other, the longer is newer, so "1.2.1" comes
    // after "1.2".
    return versionNumbers(version) > versionNumbers(than);
}

void LaunchController::init() {
    platform().device->setKeepAwake(true);
    // The version has to be set before the steps below: the update check compares with the number,
    // and the address of the theme libraries contains the label.
    Constants::APP_VERSION_LABEL = Constants::APP_VERSION_NUMBER = appVersion(languageOf(Constants::APP_ID));
    DBManager::getInstance().initDBs();
    Debugger::logMult("Connection available:", Constants::CONNECTION_AVAILABLE);
    // The deadline exists before either path is taken, since initLibs uses it even without a
    // connection.
    splash.emplace(splashTimeout);
    Constants::CONNECTION_AVAILABLE ? fetchRemoteSettings() : initLibs();
}

void LaunchController::fetchRemoteSettings() {
    const auto giveUp = [this] {
        Debugger::log("Connection error, no connection mode enabled");
        initLibs();
    };
    // The timer and the request share one owner. Whichever finishes first calls initLibs, which
    // closes that owner and so silences the other.
    settingsFetch.after(splashTimeout, giveUp);
    const std::string url =
        KivoCredentials::fileStoreURL() + (Constants::isAndroid() ? "variablesAndroid.xml" : "variables.xml");
    UrlRequest::send(&settingsFetch, splash->limit({.url = url}), [this, giveUp](const HttpResponse& response) {
        pugi::xml_document settings;
        // An answer that is no valid XML is handled like no answer: the launch goes on without an
        // update check.
        if (!response.ok() || !settings.load_buffer(response.body.data(), response.body.size())) return giveUp();
        checkForUpdate(settings.document_element().child("ipadApp"));
        initLibs();
    });
}

void LaunchController::initLibs() {
    // Without this the give-up timer could still fire after the settings had arrived and start all
    // the loads a second time.
    settingsFetch.close();
    // Has to be set before loadXmls, which picks the language file by it.
    Constants::I18NLANGUAGE = interfaceLanguage();
    Constants::DEVICE_MODEL = deviceModel();
    Debugger::log("I18N Language:" + Constants::I18NLANGUAGE);
    Debugger::log("Device model: " + Constants::DEVICE_MODEL);

    for (Signal<>* ready : {&KivoSREngineManager::loadingCompleted, &XMLLangManager::loadingCompleted,
                            &SWFAssetsManager::loadingCompleted, &RemoteAssetsDownloader::checksumsSyncFinished}) {
        // Connected before any load is started, because one may finish within its own call:
        // launchSREngine dispatches loadingCompleted before it returns.
        ready->addOnce(this, &LaunchController::checkIfAllLoadingsComplete);
    }
    // These three checks show translated texts, so they wait for the language file. It completes
    // even if it could not be read, so they run in that case too.
    XMLLangManager::loadingCompleted.addOnce(this, checkStorage);
    XMLLangManager::loadingCompleted.addOnce(this, checkSettings);
    XMLLangManager::loadingCompleted.addOnce(this, checkSound);
    // The app cannot go on without these assets: closing the pop-up ends it.
    SWFAssetsManager::loadingFailed.addOnce(this, [](const std::string& reason) {
        Modal_proxy::showModalConfirmationDialog("", reason, "OK", [] { Runtime::current().exit(); });
    });

    RemoteAssetsDownloader::syncChecksums(*splash);
    KivoSREngineManager::launchSREngine();
    XMLLangManager::loadXmls();
    SWFAssetsManager::startSWFAssetLoading();
    SoundManager::initSoundConstantAssets();
    // Covers loads whose flags were already set without a signal reaching the listeners above.
    checkIfAllLoadingsComplete();
}

void LaunchController::checkIfAllLoadingsComplete() {
    // Signals may still arrive after the launch is complete, and must not dispatch it again.
    if (completed) return;
    Debugger::logMult("checkIfAllLoadingsComplete:", "NET", Constants::CONNECTION_AVAILABLE, "KivoSRE",
                      KivoSREngineManager::loadingComplete, "XMLLang", XMLLangManager::loadingComplete, "SWFAssets",
                      SWFAssetsManager::loadingComplete, "RemoteAssets", RemoteAssetsDownloader::checksumsSynced);
    // Stored before the dispatch below, so that a listener which leads back here finds the launch
    // finished.
    completed = KivoSREngineManager::loadingComplete && XMLLangManager::loadingComplete &&
                SWFAssetsManager::loadingComplete && RemoteAssetsDownloader::checksumsSynced;
    if (!completed) return;

    Debugger::log("All loadings are now completed");
    launchCompleted.dispatch();
    if (!Constants::CONNECTION_AVAILABLE) return;
    APIManager& api = APIManager::getInstance();
    if (UserData::loggedIn) api.syncParentAccountWithServer();
    // The opt-in query needs only an address, so it is also sent for a family that is not logged
    // in.
    if (UserData::email.empty()) return;
    api.APINotAvailable.addOnce(this,
                                [](const std::string& error) { Debugger::log("GET EMAIL OPTIN ERROR " + error); });
    api.getEmailOptinStatus(UserData::email);
}

}  // namespace kz
