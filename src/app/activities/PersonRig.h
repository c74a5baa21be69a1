#pragma once

#include "platform/Geometry.h"

namespace kz {

// The person rig of content/common/person.clips stands on its feet; its mouth is this far above them, in design units
// of the rig.
inline constexpr double personMouthHeight = 228;

// Where the lip-sync mouth goes on a person rig that stands at `feet` with that scale.
constexpr Point mouthOfPerson(Point feet, double scale = 1) {
    return {feet.x, feet.y - personMouthHeight * scale};
}

}  // namespace kz
