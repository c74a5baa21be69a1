#pragma once

#include <string>

namespace kz::Records {

enum class Destination { localStore, remoteDatabase };

// The whole device record as JSON text; for the remote database, in MongoDB's extended JSON. It is written in the
// room of `buffer`, such as the text of a previous save.
std::string writeDeviceRecord(Destination destination, std::string buffer = {});

}  // namespace kz::Records
