#pragma once

#include <optional>
#include <string>

namespace kz::pack {

// Numbers with + - * / %, brackets, and sin, cos (in degrees), floor and abs. Nothing for any other text.
std::optional<double> calculate(std::string_view expression);

// The same, but any other text throws.
double numberOf(std::string_view expression);

// Puts its result in the place of each bracket outside quotes that holds a calculation.
std::string withBracketsCalculated(std::string_view text);

}  // namespace kz::pack
