#pragma once

#include "runtime/core/Signal.h"

// The network status. While every service is built in, the network reads as available.
namespace kz::NetworkInfo_proxy {

// With the availability; once soon after `init`, then at every change.
inline Signal<bool> onNetworkChange;

void init();
bool isConnectionAvailable();
bool isWideAreaNetwork();

}  // namespace kz::NetworkInfo_proxy
