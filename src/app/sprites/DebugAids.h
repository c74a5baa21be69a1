#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

// A finger that follows the pointer in place of the system's, for demonstrations.
Ref<DisplayObject> makeFakeFinger();

// The frames run in the last second of real time.
Ref<DisplayObject> makeFrameRateMonitor();

}  // namespace kz
