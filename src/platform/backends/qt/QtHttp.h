#pragma once

#include "platform/Http.h"

namespace kz {

// HTTP and HTTPS with certificate checks, on a thread that starts with the first request. It needs a Qt application
// object from then until it is destroyed. `caFile` names certificates to trust besides the system's. Plain HTTP is
// read here, one connection a request; HTTPS goes through Qt's client.
std::shared_ptr<Http> makeQtHttp(std::string caFile = {});

}  // namespace kz
