/*
 * Fills, changes and saves the installation's single record, whose fields are the header's
 * namespace variables. A start goes through firstInit when nothing is stored, or through init,
 * which loads and patches the stored record; both end in noteThisStart, which refreshes what
 * depends on the device and the app version. Neither of them calls saveAccounts itself. After
 * that, the small operations change their field in memory and then flush the record, and
 * getAmplitudeData condenses it into text for analytics.
 */
#include "app/model/dataschemes/UserData.h"

#include <cstdio>

#include "app/model/DBManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/RecordReader.h"
#include "app/model/patchs/Patcher.h"
#include "app/utils/Debugger.h"
#include "app/utils/Lists.h"
#include "app/utils/Misc.h"
#include "platform/Device.h"
#include "runtime/core/Random.h"
#include "runtime/core/Runtime.h"
#include "runtime/io/Hashes.h"

namespace kz::UserData {
namespace {

// Four bytes of time, most significant first, and eight of chance.
Bytes newObjectID(int timestamp) {
    Bytes id;
    // The cast keeps the lowest eight bits of each shift, so 0x12345678 gives the bytes 12, 34,
    // 56, 78.
    for (int shift = 24; shift >= 0; shift -= 8) id += static_cast<char>(timestamp >> shift);
    for (int count = 0; count < 8; ++count) id += static_cast<char>(Random::index(256));
    return id;
}

// A byte 05 becomes "5", 10 stays "10" and 00 becomes "0". The text therefore varies in length and
// cannot be turned back into the id; userObjectID gives the full form.
std::string withoutLeadingZeros(const Bytes& id) {
    std::string text;
    for (const char byte : id) {
        const std::string digits = Hashes::hex({&byte, 1});
        text += digits.front() == '0' ? digits.substr(1) : digits;
    }
    return text;
}

// Needs firstSession, so firstInit sets that first. It overwrites appVersion, so init runs the
// patcher before it.
void noteThisStart() {
    language = platform().device->language();
    device = Misc::getDeviceDescription();
    appVersion = Constants::APP_VERSION_NUMBER;
    // Derived from the second of the first start, which stays the same, so an installation keeps
    // its group: an even second gives "B", an odd one "A".
    ABTestingGroup = firstSession % 2 == 0 ? "B" : "A";
}

std::string dateText(int timestamp) {
    // Zero stands for a time that never came, such as lastSession before the first upload, and
    // must not appear as a date in 1970.
    if (timestamp == 0) return "-";
    const auto [day, time] = DataFormat::timestampToDate(timestamp);
    std::array<char, 64> text{};
    std::snprintf(text.data(), text.size(), "%d-%02u-%02u %02d:%02d:%02d", static_cast<int>(day.year()),
                  static_cast<unsigned>(day.month()), static_cast<unsigned>(day.day()),
                  static_cast<int>(time.hours().count()), static_cast<int>(time.minutes().count()),
                  static_cast<int>(time.seconds().count()));
    return text.data();
}

// Adds up the use counters of all profiles, but only for activities that the profile also lists as
// played: with counters 3 and 5 and only the first activity listed, it adds 3.
long long countFinishedGames() {
    long long games = 0;
    for (const auto& account : accountList) {
        for (const auto& [key, summary] : account->activitySummaries) {
            if (contains(account->activitiesPlayed, key)) games += summary->useCounter;
        }
    }
    return games;
}

}  // namespace

void firstInit() {
    Debugger::log("No local User has been found - creating one now");
    firstSession = DataFormat::currentTimestamp();
    // The id takes its first four bytes from firstSession, and stringID is derived from the id, so
    // these three lines must keep their order.
    userID = newObjectID(firstSession);
    stringID = withoutLeadingZeros(userID);
    sessionCounter = 1;
    switchedToStory = true;
    lastChecksumsVersionSynced = "0.0";
    // An empty list, not none: hasCompletedTutorialStep takes a missing list as "all done", and a
    // new user would see no tutorial.
    tutorialCompletionList.emplace();
    noteThisStart();
}

void init(const nlohmann::json& data) {
    Debugger::log("User has been found - retreiving data from local DB");
    Records::readStoredRecord(data);
    // appVersion still holds the version that wrote the record, which tells the patcher where to
    // start. After noteThisStart both arguments would be equal.
    Patcher(Constants::APP_ID).checkForPatch(appVersion, Constants::APP_VERSION_NUMBER);
    // Added as a double, so that the sum itself cannot overflow an int.
    sessionCounter = toInt(sessionCounter + 1.0);
    noteThisStart();
}

std::string userObjectID() {
    return Hashes::hex(userID);
}

// Flushes for the other fields as well, not just for accountList.
void saveAccounts() {
    DBManager::getInstance().flushToLocalDB();
}

void addAccount(const Ref<AccountData>& account) {
    // Taken before the push, when the size is the index that the new profile is about to get: "0"
    // for the first.
    account->id = std::to_string(accountList.size());
    accountList.push_back(account);
    saveAccounts();
}

void addCalendarCard(const std::string& cardName) {
    if (!isCardOpened(cardName)) calendarCardsOpened.push_back(cardName);
    saveAccounts();
}

bool isCardOpened(const std::string& cardName) {
    return contains(calendarCardsOpened, cardName);
}

void updateChecksum(const std::string& filename) {
    const auto listed = lastChecksumsSynced.find(filename);
    // A file that the store's list lacks gets an empty checksum. The lookup uses find because
    // operator[] would add the name to lastChecksumsSynced.
    checkSums[filename] = listed == lastChecksumsSynced.end() ? "" : listed->second;
    saveAccounts();
}

void addDownloadedTheme(const std::string& theme) {
    downloadedThemes.push_back(theme);
    saveAccounts();
}

bool isThemeDownloaded(const std::string& theme) {
    return contains(downloadedThemes, theme);
}

void setThemeAvailability(std::vector<std::string> availability) {
    themeAvailability = std::move(availability);
    saveAccounts();
}

// One version is kept per theme; a later download replaces it.
void addDownloadedQuizTheme(const std::string& theme, double version) {
    downloadedQuizTheme[theme] = version;
    saveAccounts();
}

bool isQuizThemeDownloaded(const std::string& theme, double version) {
    const auto found = downloadedQuizTheme.find(theme);
    // Only the very same version counts, so an older or a newer one on the device reads as not
    // downloaded.
    return found != downloadedQuizTheme.end() && found->second == version;
}

// Clears only the flag; the email stays in the record and its digest in the analytics properties.
void logOutParentAccount() {
    loggedIn = false;
    saveAccounts();
    AnalyticsManager::logEvent("Parent Account: log out");
}

void updateTutoCompletion(const std::string& step) {
    // A missing list stays missing. Creating it here would make every other step count as open for
    // a user who was spared the tutorials.
    if (tutorialCompletionList) tutorialCompletionList->push_back(step);
    saveAccounts();
}

bool hasCompletedTutorialStep(const std::string& step) {
    return !tutorialCompletionList || contains(*tutorialCompletionList, step);
}

void toggleHighSensibilityMic() {
    highSensibilityMic = !highSensibilityMic;
    saveAccounts();
}

std::map<std::string, std::string> getAmplitudeData() {
    constexpr int emailDigestDigits = 10;
    const bool notifies = platform().device->notificationPermission() == Authorisation::authorised;
    return {
        {"email", email.empty() ? "-" : Hashes::sha256(email).substr(0, emailDigestDigits)},
        {"firstSession", dateText(firstSession)},
        {"lastSession", dateText(lastSession)},
        {"loggedInWithParentAccount", loggedIn ? "true" : "false"},
        {"ABTestingGroup", ABTestingGroup},
        {"enabledNotifications", notifies ? "true" : "false"},
        {"activitiesCompletedTotal", std::to_string(countFinishedGames())},
    };
}

}  // namespace kz::UserData
