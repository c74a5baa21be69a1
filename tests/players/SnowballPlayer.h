#pragma once

#include "app/activities/winterClothes/comp/WinterClothesCompController.h"
#include "drive/Driver.h"

namespace kz {

// Slides the thrower to a snowman that is wanted, or to one that is not, and lets go.
void playSnowballs(Driver& driver, WinterClothesCompView& view, bool right);

}  // namespace kz
