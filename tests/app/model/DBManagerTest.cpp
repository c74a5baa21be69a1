/*
 * Follows the family's data from memory to the local store file, back through a restart, and out
 * to a database and two web services. DBManagerTest edits the store files behind the app's back
 * and then restarts it, so that loading, falling back to the previous copy, alerts and patches can
 * be observed. For the remote side a Peer process plays the database and hands back each command
 * as a line of JSON, in the order sent, while ScriptedHttp collects the web requests. Settings
 * have to be configured before the start or restart that is to use them.
 */
#include "app/model/DBManager.h"

#include <nlohmann/json.hpp>

#include "app/assets/XMLLangManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/model/patchs/Patcher.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"
#include "runtime/io/File.h"
#include "support/DataTest.h"
#include "support/FaultyFiles.h"
#include "support/Peer.h"

namespace kz {
namespace {

using Json = nlohmann::json;

class DBManagerTest : public DataTest {
protected:
    // Reads the file rather than the app's memory, so it shows what has really been saved. It
    // throws if the file holds no valid JSON.
    [[nodiscard]] Json stored() const { return Json::parse(storeFile.read()); }
    // Changes the record on disk only. The running app does not notice, and its next save would
    // replace the change, so restart() has to follow directly.
    void rewriteStore(const std::function<void(Json& record)>& change) const {
        Json entries = stored();
        change(entries["userData"]);
        storeFile.write(entries.dump());
    }
    static void connectTo(const Peer& peer, Settings::Values settings) {
        // insert() leaves keys that are already present alone, so whatever the caller passed wins
        // over these defaults. That is how a test can replace the port and still get the other
        // values.
        settings.insert({{"dbServer", "127.0.0.1"},
                         {"dbPort", peer.port()},
                         {"dbTLS", "false"},
                         {"dbProdLogin", "kivo"},
                         {"dbProdPassword", "p@ss/word"}});
        configure(settings);
        start();
    }
    // As the launch loads them, after the store has opened.
    static void loadTexts() {
        XMLLangManager::loadXmls();
        runUntil([] { return XMLLangManager::loadingComplete; });
    }
    [[nodiscard]] std::vector<std::string> alertTitles() {
        std::vector<std::string> titles;
        for (const Alert& alert : machine.device().alerts) titles.push_back(alert.title);
        return titles;
    }
    [[nodiscard]] static std::string folder() { return platform().files->folder(Folder::storage).string(); }

    // The store keeps two generations: a save leaves the record before it in the previous file.
    // Damaging only the first therefore tests the fallback, and damaging both tests the loss.
    const File storeFile = File::storage("KivoZamEnglish.json");
    const File previousFile = File::storage("KivoZamEnglish.previous.json");
};

TEST_F(DBManagerTest, AFirstRunKeepsItsIdWithoutAnyChange) {
    start();
    EXPECT_TRUE(Constants::FIRST_SESSION);
    const std::string id = UserData::userObjectID();
    std::string withoutZeros;
    // The id is 12 bytes written as 24 hex digits, and stringID drops the leading zero of each
    // byte. Only even places can hold such a zero: "0a" becomes "a", "a0" stays as it is and "00"
    // becomes "0".
    for (std::size_t place = 0; place < 24; ++place) {
        if (place % 2 == 1 || id.at(place) != '0') withoutZeros += id.at(place);
    }
    // Nothing was changed by hand before this, so the id can only come back if the first run saved
    // it by itself.
    restart();
    EXPECT_FALSE(Constants::FIRST_SESSION);
    EXPECT_EQ(UserData::userObjectID(), id);
    EXPECT_EQ(UserData::stringID, withoutZeros);
    EXPECT_EQ(UserData::sessionCounter, 2);
}

TEST_F(DBManagerTest, EverythingAFamilyDidSurvivesARestart) {
    start();
    // This account takes id "0" and keeps it after its deletion, which is why the child below is
    // found under "1". Its name is not valid UTF-8, which the JSON library refuses to write by
    // default, so it also shows that one bad name does not stop the saving.
    AccountManager::deleteAccount(AccountManager::createAccount("not UTF-8: \xff", "001"));
    AccountManager::startUsingAccount(AccountManager::createAccount("Zoë \"Z\"\n\\", "007"));
    AccountManager::initCurrentThemeSelected("colors");
    AccountManager::currentActivityType = "comp";
    AccountManager::currentActivityLevel = 2;
    AccountManager::launchActivity();
    AccountManager::setCurrentWord("red");
    for (int count = 0; count < 3; ++count) AccountManager::incrementWordValidScore();
    AccountManager::finishActivity();
    AccountManager::currentAccountSelected->myKivoData.givePotion("potionLowPitch", 10);
    UserData::addDownloadedQuizTheme("farm", 1.5);
    Constants::HAS_SEEN_ONBOARDING_UPGRADE = true;
    // These two are only saved by leaving.
    AccountManager::currentAccountSelected->updateQuizSummary("farm", 4);
    runFor(5s);
    Runtime::current().exit();
    // The exit is only requested above; this frame gives the app the chance to carry it out and
    // save before the file is read.
    runFrames(1);

    Json before = stored();
    restart();
    // The session counter is the one value that a restart may change. Comparing the whole record
    // catches any other field that is lost or altered while loading and saving.
    before["userData"]["sessionCounter"] = 2;
    EXPECT_EQ(stored(), before);
    EXPECT_TRUE(Constants::HAS_SEEN_ONBOARDING_UPGRADE);
    EXPECT_TRUE(UserData::isQuizThemeDownloaded("farm", 1.5));
    ASSERT_EQ(AccountManager::getAccountDataList().size(), 1U);
    const auto child = AccountManager::getAccount("1");
    EXPECT_EQ(child->username, "Zoë \"Z\"\n\\");
    EXPECT_EQ(child->getThemeStarScore("colors"), 1);
    EXPECT_TRUE(child->isWordValidated("colors", "red"));
    EXPECT_EQ(child->totalPlaytime, 5);
    EXPECT_EQ(child->quizSummaries["farm"], std::vector{4});
    EXPECT_EQ(child->myKivoData.chiliCounter, 58);
    // The potion was active when it was bought, but its effect does not outlive the session,
    // although the chilis paid for it stay spent.
    EXPECT_FALSE(child->myKivoData.hasActivePotion());
}

TEST_F(DBManagerTest, ARecordThatMakesNoSenseIsDamageAndNotAFirstRun) {
    start();
    AccountManager::createAccount("Ana", "001");
    const std::function<void(Json&)> damages[] = {
        [](Json& record) { record.erase("userID"); },
        [](Json& record) { record["accountList"] = nullptr; },
        [](Json& record) { record["accountList"] = Json::object(); },
        [](Json& record) { record["accountList"][0]["activitySummaries"] = nullptr; },
        [](Json& record) { record["sessionCounter"] = Json::array(); },
    };
    for (const auto& damage : damages) {
        // Forces a save in each round, so that the previous file holds a good record with Ana in
        // it before the current one is damaged. Without it, a later round might have no sound copy
        // to fall back on.
        UserData::toggleHighSensibilityMic();
        rewriteStore(damage);
        restart();
        EXPECT_FALSE(Constants::FIRST_SESSION);
        ASSERT_EQ(AccountManager::getAccountDataList().size(), 1U);
        EXPECT_EQ(AccountManager::getAccount("0")->username, "Ana");
    }
    // Alerts need their texts, so they can be judged only after loading. None may appear, because
    // the previous copy made up for all the damage.
    loadTexts();
    EXPECT_THAT(alertTitles(), testing::IsEmpty());
}

TEST_F(DBManagerTest, WhenBothCopiesAreDamagedTheFamilyHearsWhereTheyWereKept) {
    start();
    AccountManager::createAccount("Ana", "001");
    UserData::toggleHighSensibilityMic();
    // The two copies are damaged in different ways: this one breaks off and cannot be parsed,
    // while the other is valid JSON whose account list is null. Both must count as damage.
    storeFile.write("{\"userData\": ");
    previousFile.write(R"({"userData": {"accountList": null}})");
    restart();
    EXPECT_TRUE(Constants::FIRST_SESSION);
    loadTexts();
    ASSERT_THAT(alertTitles(), testing::ElementsAre("Saved progress was damaged"));
    EXPECT_THAT(machine.device().alerts[0].message, testing::HasSubstr(folder()));
    // The damaged files are set aside under new names instead of being overwritten. The previous
    // copy is the second of them and must be kept byte for byte.
    EXPECT_EQ(File::storage("KivoZamEnglish.damaged-2.json").read(), R"({"userData": {"accountList": null}})");
}

TEST_F(DBManagerTest, StoreFilesThatCannotBeReadAreLeftAsTheyAreAndTheFamilyIsTold) {
    start();
    AccountManager::createAccount("Ana", "001");
    UserData::toggleHighSensibilityMic();
    const Bytes current = storeFile.read();
    const Bytes previous = previousFile.read();
    // Wraps the real files, so everything except the two listed paths goes on working as before.
    const auto files = std::make_shared<FaultyFiles>(platform().files);
    files->unreadable = {storeFile.path(), previousFile.path()};
    platform().files = files;
    restart();
    loadTexts();
    // Tries to save while the stored record is unknown. Writing now would replace Ana's data with
    // a list that holds only Leo, so the save must not touch either file.
    AccountManager::createAccount("Leo", "002");
    ASSERT_THAT(alertTitles(), testing::ElementsAre("Saved progress cannot be read"));
    EXPECT_THAT(machine.device().alerts[0].message, testing::HasSubstr(folder()));

    files->unreadable.clear();
    EXPECT_EQ(storeFile.read(), current);
    EXPECT_EQ(previousFile.read(), previous);
    restart();
    // The one account is Ana's, and the microphone setting from before the fault is back too. Leo
    // existed only in memory and is gone.
    EXPECT_EQ(AccountManager::getAccountDataList().size(), 1U);
    EXPECT_TRUE(UserData::highSensibilityMic);
}

// The alert names what is in the way: a right that is missing, or a folder or a file where the other should be.
TEST_F(DBManagerTest, ASaveThatFailsForAnotherReasonThanAFullDiskIsToldOnceAndNamesWhatIsInTheWay) {
    namespace fs = std::filesystem;
    // The faults in the rows come either from this wrapper or from real changes on disk. Each row
    // brings its own mend, which must undo the fault completely because all rows run in the same
    // session.
    const auto files = std::make_shared<FaultyFiles>(platform().files);
    platform().files = files;
    const fs::path appFolder = fs::path(folder()).parent_path();
    const fs::path away = appFolder.string() + ".away";
    const struct {
        const char* name;
        std::function<void()> fault;
        std::function<void()> mend;
        const char* messageId;
        fs::path named;
    } cases[] = {
        {"read-only folder", [&files] { files->readOnly = true; }, [&files] { files->readOnly = false; },
         "PopUps.saveFailed_text", folder()},
        {"a folder in the store's place",
         [this] {
             // The file has to go first, as a folder cannot be created under a name that is in
             // use. The save then finds a folder where it wants to put its file.
             storeFile.remove();
             fs::create_directory(storeFile.path());
         },
         [this] { fs::remove(storeFile.path()); }, "PopUps.folderInTheWay_text", storeFile.path()},
        {"a file in the place of a folder above it",
         [&] {
             // Moves the whole folder aside, with the store in it, and puts a plain file under its
             // name. The mend removes that file before moving the folder back.
             fs::rename(appFolder, away);
             File(appFolder).write("not a folder");
         },
         [&] {
             fs::remove(appFolder);
             fs::rename(away, appFolder);
         },
         "PopUps.fileInTheWay_text", appFolder},
    };
    start();
    loadTexts();
    for (const auto& [name, fault, mend, messageId, named] : cases) {
        SCOPED_TRACE(name);
        machine.device().alerts.clear();
        fault();
        // Two saves fail in a row, but only one alert may come of them.
        for (const char* child : {"Ana", "Leo"}) AccountManager::createAccount(child, "001");
        ASSERT_THAT(alertTitles(), testing::ElementsAre("Progress is not being saved"));
        EXPECT_EQ(machine.device().alerts[0].message, global::getText(messageId, {{"folder", named.string()}}));
        mend();
        UserData::toggleHighSensibilityMic();
        // The first save that succeeds must also contain the accounts made while saving failed. It
        // brings no alert of its own, and it ends the run of failures, so the next row is told
        // about its fault again.
        EXPECT_EQ(stored()["userData"]["accountList"].size(), AccountManager::getAccountDataList().size());
        EXPECT_EQ(alertTitles().size(), 1U);
    }
}

TEST_F(DBManagerTest, TheLowStorageAlertComesOnlyWhenTheDiskIsNearlyFull) {
    // A disk without any files, on which each write fails for lack of space. The lock is granted,
    // so the app starts as usual and gets as far as saving. Only the amount of free space varies.
    struct FullDisk : Files {
        std::uintmax_t free = 0;
        [[nodiscard]] Path folder(Folder) const override { return "/full"; }
        [[nodiscard]] bool exists(const Path&) const override { return false; }
        [[nodiscard]] Bytes read(const Path&) const override { return {}; }
        void write(const Path&, BytesView, Durability) override {
            throw std::system_error(ENOSPC, std::generic_category());
        }
        void move(const Path&, const Path&) override {}
        void remove(const Path&) override {}
        Lock tryLock(const Path&) override { return std::make_shared<char>(); }
        [[nodiscard]] std::uintmax_t spaceAvailable() const override { return free; }
    };
    const auto disk = std::make_shared<FullDisk>();
    platform().files = disk;
    // Set by hand in place of loadTexts(), which the other alert tests call before they look for
    // alerts.
    XMLLangManager::loadingComplete = true;
    // The limit lies at 1000 MiB: with exactly that much free the disk does not count as nearly
    // full, and with 999 it does. A shift by 20 turns MiB into bytes.
    disk->free = 1000 << 20;
    start();
    // 28 is the value of ENOSPC on Linux, the error that write() throws above.
    EXPECT_TRUE(isLogged("Warning: local db not flused 28"));
    EXPECT_FALSE(isLogged("Warning: No Memory to flush local DB"));
    disk->free = 999 << 20;
    AccountManager::createAccount("Ana", "001");
    ASSERT_EQ(machine.device().alerts.size(), 2U);
    EXPECT_EQ(machine.device().alerts[1].title, XMLLangManager::getText("PopUps.lowMemory_title"));
}

TEST_F(DBManagerTest, PatchesRunOnlyBetweenTheStoredAndTheRunningVersion) {
    // Each row starts from a later version and so skips more patches. From 2.9.1 the stars, the xp
    // and the cards are all reset; from 3.10 the stars stay; from 4.0 only the cards go. Parts
    // compare as numbers, so "04.0" equals 4.0 and 10.0.0 lies after 4.4.0, although as text it
    // would come before. A record without a version gets no patch.
    const struct {
        Json storedVersion;
        int stars, xp;
        bool cardStillOpen;
    } cases[] = {
        {"2.9.1", 0, -1, false}, {"3.10", 3, -1, false},   {"04.0", 3, 500, false},
        {"4.4.0", 3, 500, true}, {"10.0.0", 3, 500, true}, {nullptr, 3, 500, true},
    };
    start();
    for (const auto& one : cases) {
        rewriteStore([&one](Json& record) {
            const Json profile = R"({"myKivoData": {"xp": 500}, "activitiesPlayed": ["city-exp-1"],
                                     "activitySummaries": {"city-exp-1": {"highestStarScore": 3}}})"_json;
            // update() replaces only the keys named here and keeps the rest of the record. The two
            // equal profiles form an array, because the JSON library builds an object only from
            // pairs that begin with a string.
            record.update({{"appVersion", one.storedVersion},
                           {"calendarCardsOpened", {"1"}},
                           {"accountList", {profile, profile}}});
            record["accountList"][1]["deleted"] = true;
        });
        restart();
        SCOPED_TRACE(one.storedVersion.dump());
        EXPECT_EQ(UserData::accountList[0]->getThemeStarScore("city"), one.stars);
        EXPECT_EQ(UserData::accountList[0]->myKivoData.xp, one.xp);
        // The second profile is marked as deleted, and the patches pass over it: its xp stays at
        // 500 even where the first one is reset.
        EXPECT_EQ(UserData::accountList[1]->myKivoData.xp, 500);
        EXPECT_EQ(UserData::isCardOpened("1"), one.cardStillOpen);
        // The running version is stored whatever was there before, even a later one such as
        // 10.0.0, so the same patches do not run again at the next start.
        EXPECT_EQ(stored()["userData"]["appVersion"], "4.4.0");
    }
    // The lookup returns the first patch between two versions for the named app, or null if there
    // is none, which callers have to expect.
    EXPECT_EQ(Patcher("KivoZamFrench").getAvailablePatch("1.3.0", "9")->versionNumber, "2.0.0");
    EXPECT_EQ(Patcher("KivoZamEnglish").getAvailablePatch("4.5.0", "5.9.9"), nullptr);
}

TEST_F(DBManagerTest, UpsertsTheRecordAndErrorsAfterTheNonceLogin) {
    Peer peer("mongo.py", {"KivoZamSpanish", "kivo", "p@ss/word"});
    connectTo(peer, {{"dbMechanism", "MONGODB-CR"}});
    // There is no login yet, so this error is not sent and not kept for later either: the first
    // error read from the peer further down is the next one stored.
    DBManager::getInstance().storeUncaughtError("too early to be sent");
    AccountManager::createAccount("Ana", "002");
    UserData::updateChecksum("a.mp4");
    // JSON has no number for this, so it shows that the value travels to the database as a true
    // double. The same holds for the types below: hunger arrives as the double 80.0 and xp as an
    // integer.
    UserData::assetSyncTime = std::nan("");
    runUntil([] { return isLogged("Successfully updated database"); });

    const Json write = Json::parse(peer.readLine());
    EXPECT_EQ(write["update"], "users");
    const Json& upsert = write["updates"][0];
    EXPECT_EQ(upsert["upsert"], true);
    EXPECT_EQ(upsert["q"]["_id"]["$oid"], UserData::userObjectID());
    const Json& record = upsert["u"]["$set"]["userData"];
    EXPECT_EQ(record["userID"], Json::object());
    // A checksum was added above, yet an empty object is sent: this part of the record stays on
    // the device.
    EXPECT_EQ(record["checkSums"], Json::object());
    EXPECT_EQ(record["hash"], "");
    EXPECT_FALSE(record.contains("email"));
    EXPECT_EQ(record["assetSyncTime"]["$numberDouble"], "NaN");
    EXPECT_EQ(record["accountList"][0]["username"], "Ana");
    EXPECT_EQ(record["accountList"][0]["myKivoData"]["hunger"]["$numberDouble"], "80.0");
    EXPECT_EQ(record["accountList"][0]["myKivoData"]["xp"]["$numberInt"], "-1");
    // Each write is followed by this command on the same connection. The peer returns lines in the
    // order sent, so it must be read before the next write can be looked at.
    EXPECT_EQ(Json::parse(peer.readLine())["getLastError"], "");

    DBManager::getInstance().storeUncaughtError("Oops\n\tat here");
    const Json push = Json::parse(peer.readLine());
    EXPECT_EQ(push["update"], "uncaughtErrors");
    // The line break and the tab become a single space, which keeps the error on one line.
    EXPECT_EQ(push["updates"][0]["u"]["$push"]["uncaughtErrors"]["error"], "Oops at here");
    // Skips the command that follows the push, so that the next read gets the update of the user
    // record.
    peer.readLine();

    UserData::themeDisabled = true;
    // Assigning the field above sends nothing; going into the background is what triggers the next
    // update.
    setActive(false);
    EXPECT_EQ(Json::parse(peer.readLine())["updates"][0]["u"]["$set"]["userData"]["themeDisabled"], true);
}

TEST_F(DBManagerTest, OtherBuildsUseTheTestDatabaseAndCanLogInWithScram) {
    Constants::APP_STORE_VERSION = false;
    Peer peer("mongo.py", {"KivoZamSpanishTest", "tester", "secret"});
    // The settings also hold the login for the store build, added by connectTo(), so this passes
    // only if the test login is picked. No mechanism is named, which leaves the choice to the
    // default.
    connectTo(peer, {{"dbTestLogin", "tester"}, {"dbTestPassword", "secret"}});
    runUntil([] { return isLogged("Successfully updated database"); });
    EXPECT_EQ(Json::parse(peer.readLine())["update"], "usersTest");
}

TEST_F(DBManagerTest, AWrongPasswordOrNoServerLeavesTheAppOnItsLocalStore) {
    const Peer peer("mongo.py", {"KivoZamSpanish", "kivo", "another password"});
    connectTo(peer, {{"dbMechanism", "MONGODB-CR"}});
    runUntil([] { return isLogged("Impossible to authenticate to database"); });
    // Nothing listens on this port, so the connection itself fails, whereas the attempt before got
    // as far as the login.
    connectTo(peer, {{"dbPort", "1"}});
    runUntil([] { return isLogged("Impossible to connect to database"); });
    setActive(false);
    EXPECT_FALSE(isLogged("Authenticated"));
    // Neither failure may write the configured password to the log.
    EXPECT_FALSE(isLogged("p@ss"));
    EXPECT_EQ(UserData::lastSession, 0);
}

TEST_F(DBManagerTest, TheDatabaseIsReachedOverTlsUnlessItIsTurnedOffAndOnlyWithACertificateItTrusts) {
    const std::string folder = machine.dataHome();
    // Only the first row gets through: with no setting TLS is on, the certificate is trusted and
    // the host name fits. The others each spoil one thing: the certificate is not trusted, the
    // host is given as a number instead of the name, or the app speaks plainly to a peer that
    // expects TLS.
    const struct {
        const char* tls;
        const char* host;
        bool trusted;
        bool reached;
    } cases[] = {
        {nullptr, "localhost", true, true},
        {"true", "localhost", false, false},
        {"true", "127.0.0.1", true, false},
        {"false", "localhost", true, false},
    };
    for (const auto& [tls, host, trusted, reached] : cases) {
        SCOPED_TRACE(std::string(tls ? tls : "unset") + ' ' + host + (trusted ? " trusted" : ""));
        const Peer peer("mongo.py", {"KivoZamSpanish", "kivo", "p@ss/word", folder});
        Settings::Values settings{
            {"dbServer", host}, {"dbPort", peer.port()}, {"dbProdLogin", "kivo"}, {"dbProdPassword", "p@ss/word"}};
        // A null leaves the key out altogether, which is different from setting it to "true" and
        // shows what the app does by default.
        if (tls) settings["dbTLS"] = tls;
        if (trusted) settings["caFile"] = folder + "/cert.pem";
        configure(settings);
        const auto count = [](std::string_view line) {
            return std::ranges::count_if(Debugger::history(),
                                         [line](const auto& logged) { return Text::contains(logged, line); });
        };
        // The log history goes on across restarts and still holds the lines of earlier rows. The
        // counts are taken before the restart, so only a new line decides the row.
        const auto updated = count("Successfully updated database");
        const auto unreachable = count("Impossible to connect to database");
        restart();
        // Waits for either outcome, so a row that is meant to fail ends as soon as the failure is
        // logged and not by running out of time.
        runUntil([&] {
            return count("Successfully updated database") > updated ||
                   count("Impossible to connect to database") > unreachable;
        });
        EXPECT_EQ(count("Successfully updated database") > updated, reached);
    }
}

TEST_F(DBManagerTest, AttributionHearsOfRegistrationsInTheEnglishEditionWithAnAddressAndBothKeys) {
    ScriptedHttp& http = scriptHttp();
    const struct {
        bool english;
        const char* url;
        const char* keys;
        bool sent;
    } cases[] = {
        {true, "https://installs.test/", "key secret", true},
        {true, "https://installs.test/", "key", false},
        {true, "", "key secret", false},
        {false, "https://installs.test/", "key secret", false},
    };
    for (const auto& [english, url, keys, sent] : cases) {
        SCOPED_TRACE(std::string(english ? "English " : "Spanish ") + url + " with " + keys);
        // The two editions are separate flags, so both have to be set or the app would take itself
        // for both or neither.
        Constants::KIVO_ZAM_ENGLISH = english;
        Constants::KIVO_ZAM_SPANISH = !english;
        configure({{"attributionURL", url}, {"SINGULAR_KEYS_KZE", keys}});
        restart();
        // Drops whatever the restart itself may have sent, so the count below covers the
        // registration alone.
        http.requests.clear();
        AnalyticsManager::logRegistration();
        ASSERT_EQ(http.requests.size(), sent ? 1U : 0U);
        if (!sent) continue;
        const HttpRequest& report = http.requests[0];
        EXPECT_EQ(report.url, url);
        EXPECT_EQ(report.method, "POST");
        // The setting holds two keys parted by a space, and they are sent joined by a colon. With
        // a single key there is no pair to send, and the report is left out.
        EXPECT_EQ(report.headers.at("x-api-key"), "key:secret");
        // The extra parentheses are needed because the macro would otherwise split its arguments
        // at the commas inside the braces.
        EXPECT_EQ(Json::parse(report.body), (Json{{"event", "sng_complete_registration"}}));
    }
}

TEST_F(DBManagerTest, UsageIsReportedOnlyWhereConfigured) {
    ScriptedHttp& http = scriptHttp();
    // A key alone is not enough: without the address of the service the event is dropped.
    configure({{"AmplitudeKZSApiKey", "spanish"}});
    start();
    AnalyticsManager::logEvent("Home");
    EXPECT_EQ(http.requests.size(), 0U);

    configure({{"analyticsURL", "https://usage.test/"},
               {"AmplitudeKZSApiKey", "spanish"},
               {"AmplitudeTestApiKey", "test"},
               {"attributionURL", "https://installs.test/"},
               {"SINGULAR_KEYS_KZE", "key secret"}});
    restart();
    // Attribution is fully configured here, but this is the Spanish edition, so the registration
    // sends nothing. The single request expected below is the flashcard event, which carries the
    // key of the edition and not the one for tests.
    AnalyticsManager::logRegistration();
    AnalyticsManager::logEvent("Flashcard", {{"Theme", "city"}});
    ASSERT_EQ(http.requests.size(), 1U) << "only the English edition has attribution";
    EXPECT_EQ(http.requests[0].headers["x-api-key"], "spanish");
    EXPECT_EQ(Json::parse(http.requests[0].body),
              (Json{{"userID", UserData::stringID}, {"event", "Flashcard"}, {"properties", {{"Theme", "city"}}}}));
}

}  // namespace
}  // namespace kz
