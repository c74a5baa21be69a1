#pragma once

#include "runtime/library/LibraryData.h"

namespace kz {

// Throws std::runtime_error, naming the clip or picture, unless everything in the library can be built and played:
// no missing reference, no frame out of range, and no clip that contains itself or unfolds without bounds.
void checkLibrary(const LibraryData& library);

}  // namespace kz
