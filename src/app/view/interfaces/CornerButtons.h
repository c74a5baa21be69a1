#pragma once

#include "app/utils/ResolutionTools.h"
#include "runtime/display/Sprite.h"

namespace kz {

// Puts children of a landscape clip in a row from a bottom corner of the screen inwards, and keeps them there whatever
// the size of the window, for as long as `owner` lasts.
void pinToCorner(Owner& owner, const Sprite& clip, ResolutionTools::Side side,
                 std::initializer_list<std::string_view> children);

}  // namespace kz
