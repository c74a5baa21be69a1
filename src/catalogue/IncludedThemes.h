#pragma once

#include <array>
#include <string_view>

namespace kz {

// The themes that ship inside the app; all others are downloaded.
inline constexpr std::array<std::string_view, 2> includedThemes{"numbers020", "everydayClothes"};

}  // namespace kz
