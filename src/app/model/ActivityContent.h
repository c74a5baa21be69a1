#pragma once

#include <string>
#include <vector>

#include "catalogue/Language.h"

// The themes and the vocabulary of the running edition.
namespace kz::ActivityContent {

// The label of a theme that is released.
inline constexpr const char* AVAILABLE = "available";

// An entry of the theme carousel.
struct ThemeSelection {
    std::string theme;
    // AVAILABLE, or the day for which the theme is announced: "OCTOBER 1ST".
    std::string label;
};

Language taughtLanguage();

const std::vector<std::string>& getThemeList();
std::vector<std::string> getThemesAvailableList();
// Only a store build waits for a theme's release.
bool isThemeAvailable(const std::string& theme);
std::string getThemeAvailabilityDate(const std::string& theme);
// The released themes, then the announced ones.
std::vector<ThemeSelection> getThemeSelectionList();
std::string getCharacterName(const std::string& theme);
// The 24 words of the advent calendar.
const std::vector<std::string>& getCalendarList();

// Empty for an unknown theme.
const std::vector<std::string>& getThemeVocabularyList(const std::string& theme);
int getThemeWordsLength(const std::string& theme);
// The words of the theme being played, in their order in the content. A game reads its words here, never by its
// theme's name, so that a game copied to another theme plays that theme's words.
const std::vector<std::string>& themeWords();
// Adds "ñ" to the alphabet. The Spanish edition calls it at start-up.
void handleSpanishGN();

}  // namespace kz::ActivityContent
