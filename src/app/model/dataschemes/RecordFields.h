/*
 * Describes each stored record as a run of visits, so that reading, checking and writing all walk
 * the same names. The visitor decides by a field's type what to do with it. For a record inside a
 * record it calls the matching `fields` again, which is how a walk from the device record gets
 * down to the word scores. The order of the visits is the order in which the writer puts the
 * fields down. The strings are the stored keys: a member can be renamed freely, but a changed
 * string no longer finds the values already saved.
 */
#pragma once

#include "app/model/dataschemes/UserData.h"

// The stored fields of every record, listed once for the local store, the remote database and the data restore.
// `fields(record, visit)` calls `visit(name, field)` or `visit(name, field, presence)` for each of them.
namespace kz::Records {

enum class Presence {
    // Also what `Presence{}` gives, the default in visitors that take fields listed without a
    // presence. Only the writer acts on the presence; the reader ignores it.
    always,
    // Left out while it is empty.
    whenFilled,
    // The same, and the remote database gets an empty document in its place.
    deviceOnly,
};

// Stands for the static fields of UserData.
struct DeviceRecord {};

// Bytes that are stored as hexadecimal text.
struct HexField {
    // A reference, so that reading into this short-lived wrapper fills the listed field itself.
    Bytes& bytes;

    // The writer calls this on a field whose presence is not `always`.
    [[nodiscard]] bool empty() const { return bytes.empty(); }
};

// The local store names the type of these records under this key.
inline constexpr std::string_view aliasKey = "@type";
// Empty unless specialised below. The writer then leaves the type key out, as it does for
// WordScore, Game and DeviceRecord.
template <class Record>
inline constexpr std::string_view alias;
template <>
inline constexpr std::string_view alias<AccountData> = "AccountData";
template <>
inline constexpr std::string_view alias<ActivitySummary> = "ActivitySummary";
template <>
inline constexpr std::string_view alias<ThemeSummary> = "ThemeSummary";
// The stored name differs from the class name, so it can't be derived from the type.
template <>
inline constexpr std::string_view alias<MyKivoData> = "KivoStatus";
template <>
inline constexpr std::string_view alias<MyKivoSessionSummary> = "MyKivoSessionSummary";

// The record is not const, here and below, because the reader fills it through the same list.
void fields(ActivitySummary::WordScore& word, auto&& visit) {
    visit("valid", word.valid);
    visit("errors", word.errors);
}

void fields(ActivitySummary::Game& game, auto&& visit) {
    visit("score", game.score);
    visit("wrongAnswers", game.wrongAnswers);
    visit("date", game.date);
    visit("chiliScore", game.chiliScore);
}

void fields(ActivitySummary& summary, auto&& visit) {
    visit("highScore", summary.highScore);
    visit("useCounter", summary.useCounter);
    visit("highestStarScore", summary.highestStarScore);
    visit("totalScore", summary.totalScore);
    visit("chiliScore", summary.chiliScore);
    visit("scorePerWords", summary.scorePerWords);
    visit("scoreHistory", summary.scoreHistory);
    visit("soapboxScoreHistory", summary.soapboxScoreHistory);
}

void fields(ThemeSummary& summary, auto&& visit) {
    visit("totalScore", summary.totalScore);
    visit("puzzleScore", summary.puzzleScore);
    // A summary without pieces has no such key. It reads back as empty, since the reader starts
    // each map entry from a new ThemeSummary.
    visit("puzzlePieces", summary.puzzlePieces, Presence::whenFilled);
}

void fields(MyKivoData& pet, auto&& visit) {
    visit("xp", pet.xp);
    visit("hunger", pet.hunger);
    visit("social", pet.social);
    visit("lastGaugeUpdateTime", pet.lastGaugeUpdateTime);
    visit("chiliCounter", pet.chiliCounter);
    visit("lastVisit", pet.lastVisit);
    visit("evolutionTime", pet.evolutionTime);
}

void fields(MyKivoSessionSummary& session, auto&& visit) {
    visit("chiliSpent", session.chiliSpent);
    visit("chiliCounter", session.chiliCounter);
    visit("hunger", session.hunger);
    visit("social", session.social);
    visit("kivoRepetition", session.kivoRepetition);
    visit("potionBought", session.potionBought);
    visit("sessionDate", session.sessionDate);
    visit("xp", session.xp);
    visit("isFinished", session.isFinished);
}

// The current activity, the open theme and the play clock are not listed, so they exist in memory
// only.
void fields(AccountData& account, auto&& visit) {
    visit("id", account.id);
    visit("username", account.username);
    visit("avatar", account.avatar);
    visit("creationDate", account.creationDate);
    visit("useCounter", account.useCounter);
    visit("totalPlaytime", account.totalPlaytime);
    visit("deleted", account.deleted);
    visit("totalChiliCounter", account.totalChiliCounter);
    visit("soapBoxDifficulty", account.soapBoxDifficulty);
    // When there is none, the writer leaves the key out, and a missing key reads back as none. An
    // empty list is written as a list, so the two stay distinct.
    visit("tutorialCompletionList", account.tutorialCompletionList);
    visit("myKivoData", account.myKivoData);
    visit("myKivoSessionSummaries", account.myKivoSessionSummaries);
    visit("quizSummaries", account.quizSummaries, Presence::whenFilled);
    visit("themeSummaries", account.themeSummaries);
    visit("activitiesPlayed", account.activitiesPlayed);
    visit("activitySummaries", account.activitySummaries);
}

// What a data restore brings over from another device, apart from the parent's e-mail.
void restoredFields(auto&& visit) {
    using namespace UserData;
    // A number here is enough for isRemoteRecord to see a history, even without any profile.
    visit("firstSession", firstSession);
    visit("lastSession", lastSession);
    visit("sessionCounter", sessionCounter);
    visit("ABTestingGroup", ABTestingGroup, Presence::whenFilled);
    visit("downloadingTime", downloadingTime);
    visit("assetSyncTime", assetSyncTime);
    visit("firstLaunchTutorialStep", firstLaunchTutorialStep);
    visit("rateAppDisabled", rateAppDisabled);
    visit("themeDisabled", themeDisabled);
    visit("switchedToStory", switchedToStory);
    // With no profiles the key is missing: readStoredRecord then leaves the list as it is, while
    // readRemoteRecord empties it.
    visit("accountList", accountList, Presence::whenFilled);
}

void fields(DeviceRecord&, auto&& visit) {
    using namespace UserData;
    // Named, because visitors take their field by non-const reference and a temporary would not
    // bind.
    HexField id{userID};
    visit("userID", id, Presence::deviceOnly);
    visit("stringID", stringID);
    visit("language", language);
    visit("device", device);
    visit("appVersion", appVersion);
    // Not among the restored fields, because readRemoteRecord treats it apart: it keeps the
    // present address if the data has none.
    visit("email", email, Presence::whenFilled);
    visit("loggedIn", loggedIn);
    visit("hash", hash);
    visit("lastAccountSync", lastAccountSync);
    visit("optin", optin);
    visit("highSensibilityMic", highSensibilityMic);
    visit("calendarCardsOpened", calendarCardsOpened, Presence::whenFilled);
    visit("themeAvailability", themeAvailability);
    visit("tutorialCompletionList", tutorialCompletionList);
    visit("checkSums", checkSums, Presence::deviceOnly);
    visit("lastChecksumsVersionSynced", lastChecksumsVersionSynced);
    visit("lastChecksumsSynced", lastChecksumsSynced, Presence::deviceOnly);
    visit("downloadedThemes", downloadedThemes, Presence::whenFilled);
    visit("downloadedQuizTheme", downloadedQuizTheme, Presence::deviceOnly);
    // The same visitor goes on at the same depth, so these keys stand beside the ones above and
    // the profiles come last.
    restoredFields(visit);
}

}  // namespace kz::Records
