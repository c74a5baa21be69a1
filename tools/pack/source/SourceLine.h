#pragma once

#include <vector>

#include "pack/source/SourceError.h"

namespace kz::pack {

// One line of a source as it is written, with the lines indented below it.
struct SourceLine {
    Place place;
    std::string text;
    std::vector<SourceLine> body;
};

// Drops comments and empty lines, and joins a line that ends in a backslash with the next.
std::vector<SourceLine> parseSource(std::string_view text, const std::filesystem::path& file);

// Splits at blanks outside quotes and brackets. Quotes stay in the words.
std::vector<std::string> splitWords(std::string_view text);
// Splits at commas outside quotes and brackets.
std::vector<std::string> splitCommas(std::string_view text);
// Takes the quotes off and reads \n, \" and \\ inside them.
std::string unquoted(std::string_view word);

}  // namespace kz::pack
