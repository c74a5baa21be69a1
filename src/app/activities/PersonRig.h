#pragma once

#include "platform/Geometry.h"
#include "runtime/core/Numbers.h"

namespace kz {

// The person rig of content/common/person.clips stands on its feet; its mouth is this far above them, in design units
// of the rig.
inline constexpr double personMouthHeight = 228;

// How long the rig's glad and sorry faces last, with a frame to spare: they draw a mouth of their own, and the
// lip-sync mouth is back as they end.
inline constexpr Seconds personFaceTime = 1050ms;

// Where the lip-sync mouth goes on a person rig that stands at `feet` with that scale.
constexpr Point mouthOfPerson(Point feet, double scale = 1) {
    return {feet.x, feet.y - personMouthHeight * scale};
}

}  // namespace kz
