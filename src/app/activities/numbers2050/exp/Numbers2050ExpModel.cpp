/*
 * Turns number words into integers by matching a ten and then the unit after its underscore.
 */
#include "app/activities/numbers2050/exp/Numbers2050ExpModel.h"

#include <array>

namespace kz {
namespace {

constexpr std::array<std::string_view, 3> tens{"twenty", "thirty", "forty"};
constexpr std::array<std::string_view, 9> units{"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};

}  // namespace

int Numbers2050ExpModel::getIntFromString(const std::string& number) {
    if (number == "fifty") return 50;
    for (std::size_t ten = 0; ten < tens.size(); ++ten) {
        const int value = 20 + 10 * static_cast<int>(ten);
        if (number == tens[ten]) return value;
        // The size is checked before the character after the ten is read, so a short text is never
        // read past its end.
        if (!number.starts_with(tens[ten]) || number.size() <= tens[ten].size() || number[tens[ten].size()] != '_') {
            continue;
        }
        const std::string_view unit = std::string_view(number).substr(tens[ten].size() + 1);
        const auto found = std::ranges::find(units, unit);
        // For "thirty_four", value is 30 and the unit's index 3: 30 + 1 + 3 = 34.
        if (found != units.end()) return value + 1 + static_cast<int>(found - units.begin());
    }
    return 0;
}

}  // namespace kz
