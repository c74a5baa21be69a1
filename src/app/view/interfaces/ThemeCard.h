#pragma once

#include "runtime/display/MovieClip.h"

// Fills in a theme's medallion, as the carousel and the activity menu show it.
namespace kz::ThemeCard {

void showCharacter(MovieClip& card, const std::string& theme);
void showIcon(MovieClip& card, const std::string& theme);
// The character's name, in upper case.
void showName(MovieClip& card, const std::string& theme);
// The share of the theme's stars that have been won.
void updateProgressBar(MovieClip& card, int percent);

}  // namespace kz::ThemeCard
