/*
 * Asks the device for its connection when called and signals changes.
 */
#include "app/extensions/NetworkInfo_proxy.h"

#include "app/KivoCredentials.h"
#include "app/utils/Debugger.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"

namespace kz::NetworkInfo_proxy {

void init() {
    Debugger::logMult("NetworkInfoUtils.init()", isConnectionAvailable());
    // The signal carries the computed availability, so with all services built in it stays true
    // even when the connection drops.
    platform().device->watchConnection([] { onNetworkChange.dispatch(isConnectionAvailable()); });
}

bool isConnectionAvailable() {
    return KivoCredentials::allServicesBuiltIn() || platform().device->connection() != Connection::none;
}

bool isWideAreaNetwork() {
    return platform().device->connection() == Connection::wideArea;
}

}  // namespace kz::NetworkInfo_proxy
