#pragma once

#include "app/activities/mechanics/DropView.h"
#include "drive/Driver.h"

namespace kz {

// Drags a thing to a zone that it fits, or to one that it does not.
void playDropping(Driver& driver, DropView& view, bool right);

}  // namespace kz
