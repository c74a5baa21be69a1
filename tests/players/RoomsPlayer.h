#pragma once

#include "app/activities/mechanics/Rooms.h"
#include "drive/Driver.h"

namespace kz {

// Takes the character into the room that is asked for, or into another: the room named, or at level 1 the one where
// the marker shows, read from what each room shows.
void playRooms(Driver& driver, RoomsView& view, bool right);

}  // namespace kz
