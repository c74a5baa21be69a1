#pragma once

#include <string>

#include "platform/Bytes.h"

namespace kz {

// The file that ffmpeg makes from these arguments; `extension` chooses its format.
Bytes encodeMedia(const std::string& arguments, const std::string& extension);

// Four seconds, about a megabyte: a second each of red, green, blue and white, and a tone from 2 s to 2.5 s.
Bytes sampleVideo(bool indexFirst = true);

}  // namespace kz
