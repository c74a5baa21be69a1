#pragma once

#include "platform/Window.h"

namespace kz {

// The largest stage that a phone or tablet could have, centred in a window. In whole pixels.
Rect stageWithin(Size window, Orientation orientation);

}  // namespace kz
