/*
 * Opens the local store at start-up, fills the onboarding flags and the user record from it, and
 * writes both back on every save. initDBs has to run before saves have an effect, since it creates
 * the store and the extra data that flushToLocalDB writes. Once a remote login has succeeded, a
 * copy of the record also goes to the database, at once and at every deactivation. Failed local
 * saves end in reportFailedSave, which picks the message, and tellFamily holds a message back
 * until the interface texts are loaded.
 */
#include "app/model/DBManager.h"

#include <cstdio>
#include <filesystem>
#include <optional>

#include "app/KivoCredentials.h"
#include "app/assets/XMLLangManager.h"
#include "app/extensions/Modal_proxy.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/RecordReader.h"
#include "app/model/dataschemes/RecordWriter.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "app/utils/Misc.h"
#include "app/utils/global.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/io/ObjectStore.h"

namespace kz {
namespace {

// The same in every edition; their storage folders keep them apart.
constexpr const char* storeName = "KivoZamEnglish";
const std::string upgradeFlag = "HAS_SEEN_ONBOARDING_UPGRADE";
// Absent from what versions before it stored, whose families are greeted by the upgrade view.
const std::string onboardingFlag = "onboardingPending";

// Handed to the store as its test of loaded entries. Entries without "userData" fail it, whatever
// else they hold.
bool isSound(const nlohmann::json& entries) {
    return entries.contains("userData") && Records::isStoredRecord(entries["userData"]);
}

// Something that stands where the store's file, or a folder on its way, should be: no right to write gets past it.
struct Obstacle {
    const char* messageId;
    std::filesystem::path place;
};

// Checks the file's own path first, then each parent folder upwards. If "a" is a plain file, the
// store path "a/b/c.json" yields "a", because "a/b" counts as not found and the loop goes on.
std::optional<Obstacle> obstacleTo(const std::filesystem::path& file) {
    namespace fs = std::filesystem;
    std::error_code unknown;
    if (fs::is_directory(file, unknown)) return Obstacle{"PopUps.folderInTheWay_text", file};
    // The loop ends at the root, which has no relative path. The error_code overloads keep an
    // unreadable folder from throwing, and its unknown status is not taken for an obstacle.
    for (fs::path folder = file.parent_path(); folder.has_relative_path(); folder = folder.parent_path()) {
        const fs::file_status found = fs::status(folder, unknown);
        if (fs::exists(found) && !fs::is_directory(found)) return Obstacle{"PopUps.fileInTheWay_text", folder};
    }
    return std::nullopt;
}

// Outside a store build "users" becomes "usersTest", so trial runs never write to the collections
// of real families.
std::string collectionOfBuild(const std::string& name) {
    return Constants::APP_STORE_VERSION ? name : name + "Test";
}

}  // namespace

DBManager::DBManager() = default;
DBManager::~DBManager() = default;

DBManager& DBManager::getInstance() {
    static DBManager instance;
    return instance;
}

void DBManager::initDBs() {
    // The old store, if any, must let go of its lock first.
    store.reset();
    store = std::make_unique<ObjectStore>(storeName, isSound);
    for (const std::string& problem : store->problems()) Debugger::log("Warning: local db: " + problem, true);
    if (Constants::ERASE_DATA && !Constants::APP_STORE_VERSION) store->clear();
    // The flags go first: on a first session loadRecord sets ONBOARDING_PENDING to true, which
    // loadExtraData would overwrite if it ran later.
    loadExtraData();
    loadRecord();
    // Must precede the first flush. It decides whether the family has already been told, so an
    // unreadable store does not bring up a second dialog when that flush fails.
    reportOpening();
    flushToLocalDB();

    Runtime::current().deactivated.add(this, &DBManager::saveBeforeLeaving);
    Runtime::current().exiting.add(this, &DBManager::saveBeforeLeaving);
    connectToMongo();
}

void DBManager::loadExtraData() {
    nlohmann::json stored = store->take("extraData");
    // A missing or malformed entry starts again as an object in which the upgrade view has not
    // been seen.
    if (!stored.is_object()) stored = {{upgradeFlag, false}};
    if (stored.contains(upgradeFlag)) {
        Constants::HAS_SEEN_ONBOARDING_UPGRADE = stored[upgradeFlag] == true;
        Debugger::logMult("DBManager LoadExtraData:", upgradeFlag, "=", Constants::HAS_SEEN_ONBOARDING_UPGRADE);
    } else {
        Debugger::log("DBManager LoadExtraData: key " + upgradeFlag + " not in Constants or extraData");
    }
    Constants::ONBOARDING_PENDING = stored.value(onboardingFlag, false) == true;
    // The whole object is kept, not just the two flags, so that keys this code does not know
    // survive the next save.
    extraData = std::make_unique<nlohmann::json>(std::move(stored));
}

void DBManager::loadRecord() {
    // Null means that no record was stored, and this alone makes it a first session.
    const nlohmann::json stored = store->take("userData");
    Constants::FIRST_SESSION = stored.is_null();
    Constants::FIRST_SESSION ? UserData::firstInit() : UserData::init(stored);
    if (Constants::FIRST_SESSION) Constants::ONBOARDING_PENDING = true;
    AnalyticsManager::init();
    if (Constants::FIRST_SESSION) AnalyticsManager::logEvent("First session");
}

void DBManager::flushToLocalDB() {
    // Saves may be asked for before initDBs. They are logged and dropped, as there is nothing to
    // write to yet.
    if (!store) return Debugger::log("Warning: local db not open yet");
    (*extraData)[upgradeFlag] = Constants::HAS_SEEN_ONBOARDING_UPGRADE;
    (*extraData)[onboardingFlag] = Constants::ONBOARDING_PENDING;
    Debugger::logMult("DBManager SaveExtraData:", upgradeFlag, "=", Constants::HAS_SEEN_ONBOARDING_UPGRADE);
    store->set("extraData", extraData->dump());
    // set hands back an older text, whose buffer writeDeviceRecord reuses for the next record
    // instead of allocating a new one.
    spareRecord =
        store->set("userData", Records::writeDeviceRecord(Records::Destination::localStore, std::move(spareRecord)));
    try {
        store->flush();
        // A good save ends the spell of failures, so the next failure is told to the family again.
        toldOfFailedSave = false;
    } catch (const std::system_error& error) {
        reportFailedSave(error);
    }
}

bool DBManager::canReadFamilyData() const {
    return !store || store->unreadable().empty();
}

// Playtime is counted before the flush, so that the saved record includes the time up to now.
void DBManager::saveBeforeLeaving() {
    if (AccountManager::currentAccountSelected) AccountManager::currentAccountSelected->countPlaytime();
    flushToLocalDB();
}

void DBManager::reportFailedSave(const std::system_error& error) {
    // A store build's log is never seen, and losing a child's progress must not go unmentioned.
    if (!std::exchange(hasFailedToSave, true)) std::fprintf(stderr, "Progress is not being saved: %s\n", error.what());
    if (Misc::getDiskSpaceAvailable() >= Constants::MIN_DISK_SPACE) {
        Debugger::logMult("Warning: local db not flused", error.code().value(), error.what());
        // With enough disk space, one dialog covers a whole spell of failures. Later failures in
        // it are only logged.
        if (std::exchange(toldOfFailedSave, true)) return;
        const std::optional<Obstacle> obstacle = obstacleTo(File::storage(std::string(storeName) + ".json").path());
        if (!obstacle) return tellFamily("PopUps.saveFailed_title", "PopUps.saveFailed_text");
        return tellFamily("PopUps.saveFailed_title", obstacle->messageId, obstacle->place);
    }
    Debugger::log("Warning: No Memory to flush local DB");
    // Before the texts are in, the launch is still to give this warning itself.
    if (!XMLLangManager::loadingComplete) return;
    AnalyticsManager::logEvent("Pop Up: Low Memory");
    Modal_proxy::showModalConfirmationDialog(XMLLangManager::getText("PopUps.lowMemory_title"),
                                             XMLLangManager::getText("PopUps.lowMemory_text"), "OK");
}

void DBManager::reportOpening() {
    toldOfFailedSave = false;
    if (!store->unreadable().empty()) {
        // Every save fails from now on, for this same reason.
        toldOfFailedSave = true;
        return tellFamily("PopUps.unreadableData_title", "PopUps.unreadableData_text");
    }
    // Shown only when no record was loaded. If something was set aside but the record was still
    // read, the family is not told.
    if (Constants::FIRST_SESSION && !store->setAside().empty()) {
        tellFamily("PopUps.damagedData_title", "PopUps.damagedData_text");
    }
}

void DBManager::tellFamily(const std::string& titleId, const std::string& messageId,
                           const std::filesystem::path& place) {
    // Captures copies, because it may run long after the caller's strings are gone. The texts are
    // looked up inside it, when they are sure to be loaded.
    const auto show = [titleId, messageId, place] {
        const std::string named = place.empty() ? platform().files->folder(Folder::storage).string() : place.string();
        const global::Replacements folder{{"folder", named}};
        Modal_proxy::showModalConfirmationDialog(global::getText(titleId), global::getText(messageId, folder), "OK");
    };
    if (XMLLangManager::loadingComplete) return show();
    XMLLangManager::loadingCompleted.addOnce(this, show);
}

// Without a configured login the app stays purely local, and `authenticated` remains false for the
// run.
void DBManager::connectToMongo() {
    const auto login = KivoCredentials::databaseLogin();
    if (!login) return;
    using Outcome = RemoteDatabase::Outcome;
    platform().database->connect(*login,
                                 guard([this, name = login->database](Outcome outcome, const std::string& problem) {
                                     // "Unreachable" ends here. "Refused" still logs a connection
                                     // first, then stops before onAuthenticated.
                                     if (outcome == Outcome::unreachable)
                                         return Debugger::log("Impossible to connect to database " + problem, true);
                                     Debugger::log("Connected to database " + name, true);
                                     if (outcome == Outcome::refused)
                                         return Debugger::log("Impossible to authenticate to database", true);
                                     Debugger::log("Authenticated to database " + name, true);
                                     onAuthenticated();
                                 }));
}

void DBManager::onAuthenticated() {
    // Set before flushToMongo below, which uploads nothing while it is false.
    authenticated = true;
    Runtime::current().deactivated.add(this, &DBManager::flushToMongo);
    Runtime::current().activated.add(this, [] {
        if (Constants::CONNECTION_AVAILABLE && UserData::loggedIn)
            APIManager::getInstance().syncParentAccountWithServer();
    });
    // The local copy is written first, so the record is on disk before the upload is started.
    flushToLocalDB();
    flushToMongo();
}

void DBManager::flushToMongo() {
    // Stamped before the record is turned into text, so that the upload carries it. The time and
    // the analytics properties are updated even when nothing can be uploaded.
    UserData::lastSession = DataFormat::currentTimestamp();
    AnalyticsManager::updateUserProperties();
    // $set replaces the stored userData as a whole, so the text has to be the complete record.
    if (authenticated) upsert("users", R"({"$set": {"userData": )" + DataFormat::toMongoFormat() + "}}");
}

void DBManager::storeUncaughtError(const std::string& stackTrace) {
    if (!authenticated) return;
    const nlohmann::ordered_json entry{
        {"error", Text::replaceAll(stackTrace, "\n\t", " ")},
        {"appVersion", Constants::APP_VERSION_NUMBER},
        {"device", Misc::getDeviceDescription()},
        {"language", platform().device->language()},
        {"date", DataFormat::currentTimestamp()},
    };
    // A stack trace may hold bytes that are not valid UTF-8. The default dump would throw on them,
    // while `replace` puts in a substitute character.
    const std::string text = entry.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
    // $push appends to an array in the user's document, so earlier errors stay.
    upsert("uncaughtErrors", R"({"$push": {"uncaughtErrors": )" + text + "}}");
}

void DBManager::upsert(const std::string& collection, std::string update) {
    // One document per user id in each collection. `update` is inserted as finished JSON text, and
    // a failure is only logged, with no new attempt from here.
    const std::string selector = R"({"_id": {"$oid": ")" + UserData::userObjectID() + "\"}}";
    platform().database->upsert(collectionOfBuild(collection), selector, std::move(update), [](bool acknowledged) {
        Debugger::log(acknowledged ? "Successfully updated database" : "Problem while updating database", true);
    });
}

}  // namespace kz
