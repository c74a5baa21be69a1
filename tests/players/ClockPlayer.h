#pragma once

#include "app/activities/time/comp/TimeCompController.h"
#include "drive/Driver.h"

namespace kz {

// Turns the hands of the clock to the time said, or to the hour after it, one hand a move, and lets it be read.
void playClock(Driver& driver, TimeCompView& view, bool right);

}  // namespace kz
