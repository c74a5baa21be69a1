/*
 * Turns the platform's settings into the addresses, keys and logins that the app's services need.
 * Each accessor asks for its setting again when called; the only state kept here is which refused
 * addresses have already been reported. Folder addresses pass through a helper that ensures a
 * closing slash, so a relative path can be appended directly. The web API and speech addresses
 * pass a further check, which lets plain http through for a loopback host alone.
 */
#include "app/KivoCredentials.h"

#include <algorithm>
#include <cstdlib>
#include <set>

#include "app/model/constants/Constants.h"
#include "app/utils/Debugger.h"
#include "platform/Http.h"
#include "platform/Settings.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"

namespace kz::KivoCredentials {
namespace {

std::string setting(std::string_view name, std::string_view fallback = {}) {
    return platform().settings->get(name, fallback);
}

// An empty address would come out as "/", so a setting that may be empty has to be tested first,
// as websiteURL does.
std::string folderSetting(std::string_view name, std::string_view fallback) {
    const std::string address = setting(name, fallback);
    return address.ends_with('/') ? address : address + '/';
}

bool isLoopbackHost(std::string host) {
    host = Text::lower(host);
    if (host == "localhost" || host == "localhost." || host == "[::1]") return true;
    const std::vector<std::string> parts = Text::split(host, ".");
    const auto isNumber = [](const std::string& part) {
        return !part.empty() && part.size() <= 3 &&
               std::ranges::all_of(part, [](char digit) { return digit >= '0' && digit <= '9'; });
    };
    // Four parts are required, so a longer domain name that merely begins with 127 is not taken
    // for this machine.
    return parts.size() == 4 && parts[0] == "127" && std::ranges::all_of(parts, isNumber);
}

// The host of an address, without the user, the port or the path.
std::string hostOf(std::string_view url) {
    url.remove_prefix(std::min(url.size(), url.find("://") + 3));
    // The path goes before the user is looked for, or an "@" inside the path would pass for the
    // end of the user.
    url = url.substr(0, url.find_first_of("/?#"));
    if (const auto user = url.rfind('@'); user != std::string_view::npos) url.remove_prefix(user + 1);
    // A bracketed IPv6 host contains colons itself, so it must be taken whole before the port is
    // cut at a colon.
    if (url.starts_with('[')) return std::string(url.substr(0, url.find(']') + 1));
    return std::string(url.substr(0, url.find(':')));
}

// Plain http would carry the password or the key across the network in clear, so it is taken for this machine only. A
// refused address is empty, and requests to it fail.
std::string sentInConfidence(std::string_view name, std::string address) {
    // A client may read a backslash as the end of the host, where this reads it as part of the user.
    const bool unclear = address.find_first_of("\\ \t") != std::string::npos;
    if (!Text::lower(address).starts_with("http://") || (!unclear && isLoopbackHost(hostOf(address)))) return address;
    static std::set<std::string, std::less<>> told;
    // The insertion succeeds only for a new name, so each setting warns once however often it is
    // read.
    if (told.emplace(name).second) {
        Debugger::warn("Settings: " + std::string(name) +
                       " is refused: a plain http address outside this machine would send passwords and keys in "
                       "clear. Give an https address.");
    }
    return "";
}

}  // namespace

std::string fileStoreURL() {
    return folderSetting("fileStoreURL", BuiltIn::fileStore);
}

std::string assetURLPath(bool contentDelivery) {
    // The file store's address is the fallback; that temporary string lives until the call has
    // returned, so viewing it is valid.
    return contentDelivery ? folderSetting("contentDeliveryURL", fileStoreURL()) : fileStoreURL();
}

std::string kzbase() {
    return sentInConfidence("kzbase", folderSetting("kzbase", BuiltIn::webApi));
}

std::string APILogin() {
    return setting("APILogin");
}

std::string APIPassword() {
    return setting("APIPassword");
}

std::string websiteURL() {
    return setting("websiteURL").empty() ? "" : folderSetting("websiteURL", "");
}

std::string SoapboxApiURL() {
    return sentInConfidence("SoapboxApiURL", setting("SoapboxApiURL", BuiltIn::speechVerification));
}

void logRefusedAddresses() {
    // The results are dropped: the calls are made for the warning that the check logs.
    kzbase();
    SoapboxApiURL();
}

std::string SoapboxAppKey() {
    return setting("SoapboxAppKey");
}

std::string databaseName() {
    return Constants::APP_ID + (Constants::APP_STORE_VERSION ? "" : "Test");
}

std::optional<RemoteDatabase::Login> databaseLogin() {
    if (setting("dbServer").empty()) return std::nullopt;
    const bool production = Constants::APP_STORE_VERSION;
    // TLS stays on unless the setting is exactly "false". A port that does not start with a number
    // becomes 0.
    return RemoteDatabase::Login{
        .host = setting("dbServer"),
        .port = std::atoi(setting("dbPort", "27017").c_str()),
        .database = databaseName(),
        .user = setting(production ? "dbProdLogin" : "dbTestLogin"),
        .password = setting(production ? "dbProdPassword" : "dbTestPassword"),
        .mechanism = setting("dbMechanism"),
        .tls = setting("dbTLS") != "false",
        .caFile = setting("caFile"),
    };
}

std::string analyticsURL() {
    return setting("analyticsURL");
}

std::string analyticsKey() {
    // Outside store builds the test key is used whatever the edition, which keeps test events out
    // of the editions' own keys.
    if (!Constants::APP_STORE_VERSION) return setting("AmplitudeTestApiKey");
    if (Constants::KIVO_ZAM_SPANISH) return setting("AmplitudeKZSApiKey");
    return setting(Constants::KIVO_ZAM_FRENCH ? "AmplitudeKZFApiKey" : "AmplitudeKZEApiKey");
}

std::string attributionURL() {
    return setting("attributionURL");
}

std::vector<std::string> SINGULAR_KEYS_KZE() {
    std::vector<std::string> keys = Text::split(setting("SINGULAR_KEYS_KZE"), " ");
    // Doubled or trailing spaces leave empty parts, which would shift the secret from its place
    // after the key.
    std::erase(keys, "");
    return keys;
}

std::string KZEnglishAppID() {
    return setting("KZEnglishAppID");
}

std::string KZSpanishAppID() {
    return setting("KZSpanishAppID");
}

std::string KZFrenchAppID() {
    return setting("KZFrenchAppID");
}

std::string googlePlayPage(const std::string& editionId) {
    // "KivoZamSpanish" becomes "KZSpanish", so the setting read is "KZSpanishPackageID".
    const std::string id = setting(Text::replaceFirst(editionId, "KivoZam", "KZ") + "PackageID");
    return id.empty() ? "" : folderSetting("googlePlayURL", "https://play.google.com/") + "store/apps/details?id=" + id;
}

std::string appStorePage(const std::string& editionId) {
    const std::string id = setting(Text::replaceFirst(editionId, "KivoZam", "KZ") + "AppID");
    return id.empty() ? "" : folderSetting("appStoreURL", "https://apps.apple.com/") + "app/id" + id;
}

bool allServicesBuiltIn() {
    const auto isBuiltIn = [](const std::string& address) { return address.starts_with(BuiltIn::scheme); };
    // Speech counts only where USE_SOAPBOX is set, which setEdition does for English alone.
    return isBuiltIn(fileStoreURL()) && isBuiltIn(assetURLPath(true)) && isBuiltIn(kzbase()) &&
           (!Constants::USE_SOAPBOX || isBuiltIn(SoapboxApiURL()));
}

}  // namespace kz::KivoCredentials
