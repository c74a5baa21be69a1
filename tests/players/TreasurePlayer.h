#pragma once

#include "app/activities/numbers020/comp/Numbers020CompView.h"
#include "drive/Driver.h"

namespace kz {

// Draws a route from the ship to a chest with gold, or to one without.
void playTreasureHunt(Driver& driver, Numbers020CompView& view, bool right);

}  // namespace kz
