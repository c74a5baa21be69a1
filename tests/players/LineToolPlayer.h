#pragma once

#include "app/activities/mechanics/LineTool.h"
#include "drive/Driver.h"

namespace kz {

// Takes the tool over a thing that is wanted, or over one that is not, and lets go there.
void playLineTool(Driver& driver, LineToolGame& game, bool right);

}  // namespace kz
