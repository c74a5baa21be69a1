#pragma once

#include "app/extensions/NetworkInfo_proxy.h"
#include "runtime/core/Runtime.h"

namespace kz {

// Relays the network status to the launch and the screens.
class NetworkController : public Owner {
public:
    static NetworkController& instance() { return Runtime::current().service<NetworkController>(); }

    void init() {
        NetworkInfo_proxy::onNetworkChange.add(this, [this](bool available) { onStatusChange.dispatch(available); });
    }
    [[nodiscard]] static bool isAvailable() { return NetworkInfo_proxy::isConnectionAvailable(); }

    Signal<bool> onStatusChange;
};

}  // namespace kz
