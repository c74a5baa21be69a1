#pragma once

#include "app/activities/mechanics/CatchingGame.h"
#include "drive/Driver.h"

namespace kz {

// Holds the character and steers it for a moment: under what is wanted, or under anything but that.
void playCatching(Driver& driver, CatchingView& view, bool right);

}  // namespace kz
