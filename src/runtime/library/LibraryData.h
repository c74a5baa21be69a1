#pragma once

#include <map>
#include <memory>

#include "platform/Bytes.h"
#include "runtime/library/ClipDefinition.h"

namespace kz {

// An SVG or PNG file and the size, in units, at which it is shown as a picture of its own.
struct DrawingData {
    std::shared_ptr<const Bytes> file;
    double width = 0;
    double height = 0;
};

// Everything in one asset library, by name.
struct LibraryData {
    std::map<std::string, ClipDefinition, std::less<>> clips;
    std::map<std::string, DrawingData, std::less<>> drawings;
    // MP3 files.
    std::map<std::string, std::shared_ptr<const Bytes>, std::less<>> sounds;
};

}  // namespace kz
