#pragma once

#include <optional>

#include "platform/Bytes.h"
#include "platform/Utterance.h"

namespace kz {

// The first channel of a RIFF/WAVE file of 16-bit samples. None for any other file.
std::optional<Utterance> readWaveFile(BytesView file);

}  // namespace kz
