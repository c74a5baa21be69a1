#pragma once

#include "runtime/display/Bitmap.h"

namespace kz {

// A word's picture from the current theme's word book, cut to its painted part, made small enough for a box of that
// many design units (never enlarged) and centred on its parent's origin.
Ref<Bitmap> fittedWordPicture(const std::string& key, Size box);

}  // namespace kz
