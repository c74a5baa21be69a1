#pragma once

#include "pack/build/Layout.h"

namespace kz::record {

// Brings the quiz's files below `store` up to date: the quiz file itself, and the covers, word pictures and voices that
// it names. A cover is the clip "<theme>_cover" of the films; the rest comes from the theme's word book.
void writeQuizStore(const pack::Path& quizFile, const pack::Layout& content, const pack::Path& store);

}  // namespace kz::record
