#pragma once

#include "platform/Http.h"
#include "platform/Platform.h"

namespace kz {

// The platform's Http: the stand-ins for the outside services at their built-in addresses, and `network` for the rest.
// Call it once the platform's other members are filled in.
std::shared_ptr<Http> withBuiltInServices(std::shared_ptr<Http> network, const Platform& platform);

}  // namespace kz
