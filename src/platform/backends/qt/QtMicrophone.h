#pragma once

#include <memory>

#include "platform/MicrophoneInput.h"

namespace kz {

// The machine's microphones, through Qt Multimedia. For the frame thread only.
std::shared_ptr<MicrophoneInput> makeQtMicrophone();

}  // namespace kz
