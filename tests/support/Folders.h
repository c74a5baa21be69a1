#pragma once

#include <filesystem>

namespace kz {

// The root of the source tree, for fixtures and scripts.
std::filesystem::path sourceFolder();

// Where the built programs are.
std::filesystem::path programFolder();

}  // namespace kz
