#pragma once

#include "app/model/dataschemes/AccountData.h"

// What the child has chosen, and the operations on profiles. Those that need an open profile throw without one.
namespace kz::AccountManager {

inline Ref<AccountData> currentAccountSelected;
// Empty while there is none.
inline std::string currentThemeSelected;
inline std::string currentMyKivoThemeSelected;
// "comp" or "exp", and 1 to 3. The screen flow writes them.
inline std::string currentActivityType;
inline int currentActivityLevel = 0;
// What answers are booked under. With none, only the totals count.
inline std::string currentWord;

// Returns the new profile's id.
std::string createAccount(const std::string& username, const std::string& avatar);
void editAccount(const std::string& id, const std::string& username, const std::string& avatar);
// Only hides the profile, which keeps its data and its id.
void deleteAccount(const std::string& id);
// Deleted or not. An unknown id throws std::out_of_range.
Ref<AccountData> getAccount(const std::string& id);
// The profiles that are not deleted.
std::vector<Ref<AccountData>> getAccountDataList();
// Deleted profiles count as registered.
bool noAccountYetRegistered();

void startUsingAccount(const std::string& id);
// Also forgets both themes.
void stopUsingAccount();
void initCurrentThemeSelected(const std::string& theme);
void initMyKivoThemeSelected(const std::string& theme);
// The theme whose words are being spoken: the pet's during a visit, else the selected one.
const std::string& themeOfWords();

// One game: launch, then count the answers to each current word, then finish.
void launchActivity();
void setCurrentWord(const std::string& word);
void incrementWordValidScore();
void incrementWordErrorScore();
void finishActivity();

}  // namespace kz::AccountManager
