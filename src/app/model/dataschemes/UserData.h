#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/model/dataschemes/AccountData.h"
#include "platform/Bytes.h"

// The one record of this installation. Its operations save; who writes a field directly saves through DBManager.
// Times are Unix seconds.
namespace kz::UserData {

// A MongoDB object id of 12 bytes, and its form toward the services: hexadecimal, each byte without a leading zero.
inline Bytes userID;
inline std::string stringID;
inline int firstSession = 0;
// When the record last went to the remote database.
inline int lastSession = 0;
inline int sessionCounter = 0;
// Profiles are never removed, so a profile's id stays its index.
inline std::vector<Ref<AccountData>> accountList;
inline std::string language;
inline std::string device;
inline std::string appVersion;
inline std::string ABTestingGroup;

// The parent's account.
inline std::string email;
inline bool loggedIn = false;
inline int lastAccountSync = 0;
inline bool optin = false;
// Always empty: the server's documents have this field, but a password's hash does not belong in them.
inline const std::string hash;

// Choices and progress that hold for the whole device.
inline bool rateAppDisabled = false;
// The menu music is switched off.
inline bool themeDisabled = false;
inline bool highSensibilityMic = false;
inline std::vector<std::string> calendarCardsOpened;
inline std::vector<std::string> themeAvailability;
// None in a record that is older than the tutorials, which is spared them.
inline std::optional<std::vector<std::string>> tutorialCompletionList;

// Downloads: by file name, the checksum that each cached file had, and the one that the store's list gives it.
inline std::map<std::string, std::string> checkSums;
inline std::map<std::string, std::string> lastChecksumsSynced;
inline std::string lastChecksumsVersionSynced;
inline std::vector<std::string> downloadedThemes;
inline std::map<std::string, double> downloadedQuizTheme;

// Only kept and passed on.
inline double downloadingTime = -1;
inline double assetSyncTime = -1;
inline int firstLaunchTutorialStep = 0;
inline bool switchedToStory = false;

// Builds the record of a first run, or loads a stored one and patches it up to this version.
void firstInit();
void init(const nlohmann::json& data);
// The 24 hexadecimal digits of `userID`: the `_id` of this installation's remote documents.
std::string userObjectID();

void addAccount(const Ref<AccountData>& account);
void saveAccounts();

void addCalendarCard(const std::string& cardName);
bool isCardOpened(const std::string& cardName);

// Notes that the cached file is the one that the store's list names.
void updateChecksum(const std::string& filename);
void addDownloadedTheme(const std::string& theme);
bool isThemeDownloaded(const std::string& theme);
void setThemeAvailability(std::vector<std::string> availability);
void addDownloadedQuizTheme(const std::string& theme, double version);
bool isQuizThemeDownloaded(const std::string& theme, double version);

void logOutParentAccount();
void updateTutoCompletion(const std::string& step);
bool hasCompletedTutorialStep(const std::string& step);
void toggleHighSensibilityMic();

// The user properties for analytics.
std::map<std::string, std::string> getAmplitudeData();

}  // namespace kz::UserData
