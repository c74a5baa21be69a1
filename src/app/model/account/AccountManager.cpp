/*
 * Creates, edits, hides and opens profiles, and books a game's answers in the open one. The
 * profiles live in UserData's list, while the current choices are globals shared with the screens.
 * A profile is opened first, then a theme is chosen, and launchActivity comes before answers are
 * counted and finishActivity after them.
 */
#include "app/model/account/AccountManager.h"

#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"

namespace kz::AccountManager {

std::string createAccount(const std::string& username, const std::string& avatar) {
    const auto account = make<AccountData>();
    account->create(username, avatar);
    // Adds the profile without opening it, which is left to startUsingAccount.
    UserData::addAccount(account);
    AnalyticsManager::logEvent("AccountManager: created account");
    return account->id;
}

void editAccount(const std::string& id, const std::string& username, const std::string& avatar) {
    const auto account = getAccount(id);
    account->username = username;
    account->avatar = avatar;
    Debugger::log("Updating account #" + id + " with username: " + username);
    UserData::saveAccounts();
    AnalyticsManager::logEvent("AccountManager: edited account");
}

void deleteAccount(const std::string& id) {
    const auto account = getAccount(id);
    Debugger::log("Deleting account #" + id + " with username: " + account->username);
    // The entry stays in the list, so getAccount still finds it and noAccountYetRegistered stays
    // false.
    account->deleted = true;
    UserData::saveAccounts();
    AnalyticsManager::logEvent("AccountManager: deleted account");
}

Ref<AccountData> getAccount(const std::string& id) {
    for (const auto& account : UserData::accountList) {
        if (account->id == id) return account;
    }
    throw std::out_of_range("No profile has the id \"" + id + '"');
}

std::vector<Ref<AccountData>> getAccountDataList() {
    // A copy of the list, so the erasing below leaves UserData's own list whole. The profiles
    // themselves are shared, not copied.
    auto accounts = UserData::accountList;
    std::erase_if(accounts, [](const auto& account) { return account->deleted; });
    return accounts;
}

bool noAccountYetRegistered() {
    return UserData::accountList.empty();
}

void startUsingAccount(const std::string& id) {
    // Looked up first, so that an unknown id throws while the previous profile is still open.
    const auto account = getAccount(id);
    if (currentAccountSelected) currentAccountSelected->stopUsing();
    currentAccountSelected = account;
    account->startUsing();
    Debugger::log("Account selected: " + account->username);
}

void stopUsingAccount() {
    if (currentAccountSelected) currentAccountSelected->stopUsing();
    currentAccountSelected = nullptr;
    currentThemeSelected.clear();
    currentMyKivoThemeSelected.clear();
}

void initCurrentThemeSelected(const std::string& theme) {
    currentThemeSelected = theme;
    currentAccountSelected->initThemeSummary(theme);
}

void initMyKivoThemeSelected(const std::string& theme) {
    currentMyKivoThemeSelected = theme;
}

const std::string& themeOfWords() {
    // A visit's theme wins for as long as it is set. It ends with an empty theme or with
    // stopUsingAccount.
    return currentMyKivoThemeSelected.empty() ? currentThemeSelected : currentMyKivoThemeSelected;
}

void launchActivity() {
    // Otherwise the first answers could be booked under the last word of the previous game.
    currentWord.clear();
    currentAccountSelected->initActivitySummary(currentThemeSelected, currentActivityType, currentActivityLevel);
}

void setCurrentWord(const std::string& word) {
    currentWord = word;
}

void incrementWordValidScore() {
    currentAccountSelected->currentActivitySummary->incrementWordValidScore(currentWord);
}

void incrementWordErrorScore() {
    currentAccountSelected->currentActivitySummary->incrementWordErrorScore(currentWord);
}

void finishActivity() {
    // Reads theme, type and level again, so they must still be those given at launch.
    currentAccountSelected->updateActivitySummary(currentThemeSelected, currentActivityType, currentActivityLevel);
}

}  // namespace kz::AccountManager
