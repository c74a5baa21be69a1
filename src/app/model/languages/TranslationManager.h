#pragma once

#include <string>

// Turns keys into the language that the running edition teaches.
namespace kz::TranslationManager {

// The target key of a word of the pet's theme, or else of the selected theme. Any other text comes back as it is.
std::string getTranslation(const std::string& word);
// The word as a flash card shows it, with its article and accents.
std::string getSpelling(const std::string& theme, const std::string& word);
// Empty when the edition has no title for the theme.
std::string getThemeTranslation(const std::string& theme);
// What a level-3 answer must hold, with "{word}" for the word. Empty when the edition does not offer the theme.
std::string getSentenceTemplate(const std::string& theme);

}  // namespace kz::TranslationManager
