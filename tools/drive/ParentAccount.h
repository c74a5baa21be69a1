#pragma once

#include "drive/Driver.h"

namespace kz {

// Replaces what the input of a portrait form holds.
void fillIn(Driver& driver, const std::string& input, const std::string& text);

// Where the app asks for a parent account, makes one, or logs in to the one made before. False if it does not ask.
bool passAccountForms(Driver& driver);

}  // namespace kz
