#pragma once

#include "app/activities/speaking/ExpView.h"
#include "drive/Driver.h"

namespace kz {

// Taps the speech button and says the word or sentence asked for, or that of another word. Serves every speaking game.
void playSpeaking(Driver& driver, ExpView& view, bool right);

}  // namespace kz
