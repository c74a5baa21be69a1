#pragma once

#include "app/activities/forestAnimals/comp/ForestAnimalsCompController.h"
#include "drive/Driver.h"

namespace kz {

// Swipes quickly across an animal that is wanted, or one that is not, from inside its place.
void playSwiping(Driver& driver, ForestAnimalsCompView& view, bool right);

}  // namespace kz
