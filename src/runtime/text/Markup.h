#pragma once

#include <string_view>
#include <vector>

#include "platform/TextLayout.h"

namespace kz {

// Splits marked-up text into runs of one format; there is always at least one. It takes any input: unknown tags are
// dropped, and a "<" or "&" that starts nothing stands for itself.
std::vector<TextRun> parseMarkup(std::string_view markup, const TextFormat& base);

}  // namespace kz
