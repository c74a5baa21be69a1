#pragma once

#include "app/activities/mechanics/CatchingGame.h"
#include "drive/Driver.h"

namespace kz {

// Holds the character and steers it for a moment: under what is wanted, or under anything but that.
void playCatching(Driver& driver, CatchingView& view, bool right);

// Lets go of the character, steering it on for up to two seconds to where nothing it must not catch lands on it
// within the second after, while a catcher let go still catches.
void letGoOfCatcher(Driver& driver, CatchingView& view, bool right);

}  // namespace kz
