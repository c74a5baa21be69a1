#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/RemoteDatabase.h"

// Where the outside services are and how to get in, as this build and edition take it from the settings. An address
// that is not set is that of the built-in service, or empty where there is none; no credential has a built-in value.
namespace kz::KivoCredentials {

// The edition's folder of the file store, which holds the remote settings and the quiz. Ends in "/".
std::string fileStoreURL();
// Where themes are downloaded from: through content delivery, or straight from the storage. Ends in "/".
std::string assetURLPath(bool contentDelivery);

// The site root of the web API. Ends in "/". Empty when the setting is a plain http address outside this machine.
std::string kzbase();
std::string APILogin();
std::string APIPassword();

// The product's web site, with its help and restoration pages. Ends in "/", or is empty.
std::string websiteURL();

// Empty when the setting is a plain http address outside this machine.
std::string SoapboxApiURL();
std::string SoapboxAppKey();

// The edition's id, with "Test" appended outside store builds.
std::string databaseName();
// None while no server is set.
std::optional<RemoteDatabase::Login> databaseLogin();

std::string analyticsURL();
std::string analyticsKey();
std::string attributionURL();
// The key, then the secret.
std::vector<std::string> SINGULAR_KEYS_KZE();

// The editions' pages on the iOS app store.
std::string KZEnglishAppID();
std::string KZSpanishAppID();
std::string KZFrenchAppID();

// The address of an edition's page on Google Play or on the App Store. Empty while the edition has no id there.
std::string googlePlayPage(const std::string& editionId);
std::string appStorePage(const std::string& editionId);

// Puts a line in the log for each address that is refused, so that whoever set this copy up reads it at the start and
// not only once the service is first asked.
void logRefusedAddresses();

// True while nothing that the app waits for needs a network, which then reads as available.
bool allServicesBuiltIn();

}  // namespace kz::KivoCredentials
