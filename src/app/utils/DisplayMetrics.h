#pragma once

#include "platform/Device.h"
#include "platform/Geometry.h"

namespace kz {

// Works out the display metrics of Constants for a stage of this size.
void setDisplayConstants(Size stage, const SafeAreaInsets& insets, double pixelRatio);

}  // namespace kz
