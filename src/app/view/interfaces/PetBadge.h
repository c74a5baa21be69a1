#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

class AccountData;

// The small picture of a profile's pet, and the header of the menus that holds it.
namespace PetBadge {

// Shows the profile's pet in its mood on any clip with `back` and `kivo`.
void dress(MovieClip& clip, AccountData& profile, bool afterAbsence = false);
// Turns such a button into the round badge of the open profile.
void show(MovieClip& badge);
// Fills an `accountInfo` clip with the open profile's name, stars, chilis and pet.
void fillProfileHeader(MovieClip& header);

}  // namespace PetBadge
}  // namespace kz
