#pragma once

#include <string>

namespace kz::Records {

enum class Destination { localStore, remoteDatabase };

// The whole device record as JSON text; for the remote database, in MongoDB's extended JSON.
std::string writeDeviceRecord(Destination destination);

}  // namespace kz::Records
