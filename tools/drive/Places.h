#pragma once

#include "drive/Driver.h"

namespace kz {

// Taps its way from wherever the app is to `home`, `profiles`, `sections`, `themes`, `pet`, `quiz` or `parents`, or to
// a theme's `activities`, `book` or `flashcards`, making an account and a profile if need be.
void openPlace(Driver& driver, const std::string& place, const std::string& theme = "");

// Goes through the profile wizard, which is on show.
void createProfile(Driver& driver, const std::string& name, const std::string& avatar = "001");

// Taps its way into a game, to the end of the countdown.
void startGame(Driver& driver, const std::string& theme, const std::string& type, int level);

}  // namespace kz
