#pragma once

#include "app/activities/mechanics/Scribble.h"
#include "drive/Driver.h"

namespace kz {

// Rubs a thing that is wanted, or one that is not, for a little longer than it takes to count.
void playScribbling(Driver& driver, ScribbleGame& game, bool right);

}  // namespace kz
