#pragma once

#include "runtime/library/LibraryData.h"

// The file format of asset libraries: "KZL1", the length of the contents, and the contents as a zlib stream, which
// carries their checksum.
namespace kz::LibraryFile {

inline constexpr std::string_view extension = ".kzl";

Bytes write(const LibraryData& library);

// Throws std::runtime_error, with `fileName` in it, for anything but a whole and sound library.
LibraryData read(BytesView file, std::string_view fileName);

}  // namespace kz::LibraryFile
