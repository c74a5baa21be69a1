#pragma once

#include "app/activities/hairdresser/comp/HairdresserCompController.h"
#include "drive/Driver.h"

namespace kz {

// Touches a customer's face on the salon's table: one with the kind of hair heard, or one without.
void playSalon(Driver& driver, HairdresserCompView& view, bool right);

}  // namespace kz
