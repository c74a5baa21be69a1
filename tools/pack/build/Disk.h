#pragma once

#include <filesystem>
#include <vector>

#include "platform/Bytes.h"

// The compiler's file handling. What fails throws an error that names the file.
namespace kz::pack {

using Path = std::filesystem::path;

Bytes readFile(const Path& file);
// Written by rename, so nobody ever reads half a file, and left alone when it is already so.
void writeFile(const Path& file, BytesView bytes);
// A hard link where the file system has them, else a copy.
void linkFile(const Path& from, const Path& to);
// In order of name, with those in sub-folders; none for a folder that does not exist.
std::vector<Path> filesBelow(const Path& folder, std::string_view extension = "");

// SHA-1 in hexadecimal.
std::string hashOf(BytesView bytes);

}  // namespace kz::pack
