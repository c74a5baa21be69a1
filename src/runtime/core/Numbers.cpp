/*
 * Converts doubles to int with defined results for every input.
 */
#include "runtime/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace kz {

int toInt(double value) {
    using Limits = std::numeric_limits<int>;
    // Clamping comes before the cast, which is undefined for values that int cannot hold.
    return std::isnan(value) ? 0 : static_cast<int>(std::clamp<double>(value, Limits::min(), Limits::max()));
}

int nearest(double value) {
    // So 2.5 gives 3 and -2.5 gives -2.
    return toInt(std::floor(value + 0.5));
}

}  // namespace kz
