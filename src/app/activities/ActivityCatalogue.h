#pragma once

#include <string>
#include <vector>

namespace kz {

// The themes whose two games exist, in the order of the English menu.
std::vector<std::string> themesWithGames();

}  // namespace kz
