/*
 * Works out arithmetic written as text by recursive descent: `sum` calls `product`, `product`
 * calls `factor`, and `factor` calls `sum` again for a bracket. They share `rest`, the text still
 * unread, and remove from its front what they have understood. `calculate` accepts the outcome
 * only if nothing is left over; `numberOf` and `withBracketsCalculated` build on it.
 */
#include "pack/source/Arithmetic.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>

#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

constexpr double radiansPerDegree = std::numbers::pi / 180;
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();
constexpr double largestNumber = 1e6;

constexpr std::pair<std::string_view, double (*)(double)> functions[] = {
    {"sin", [](double degrees) { return std::sin(degrees * radiansPerDegree); }},
    {"cos", [](double degrees) { return std::cos(degrees * radiansPerDegree); }},
    {"floor", [](double value) { return std::floor(value); }},
    {"abs", [](double value) { return std::abs(value); }},
};

// Whatever it cannot read gives NaN, which spreads to the result.
struct Calculator {
    std::string_view rest;

    // Blanks go even when the symbol does not match. `from_chars` relies on this, as it skips none
    // itself, and so does `calculate` when it looks for leftovers.
    bool take(std::string_view symbol) {
        while (rest.starts_with(' ')) rest.remove_prefix(1);
        if (!rest.starts_with(symbol)) return false;
        rest.remove_prefix(symbol.size());
        return true;
    }

    double sum() {
        for (double value = product();;) {
            if (take("+")) {
                value += product();
            } else if (take("-")) {
                value -= product();
            } else {
                return value;
            }
        }
    }

    // Works from left to right, so 8/2/2 is 4/2 = 2. A remainder takes the sign of its left side:
    // -7 % 3 is -1.
    double product() {
        for (double value = factor();;) {
            if (take("*")) {
                value *= factor();
            } else if (take("/")) {
                value /= factor();
            } else if (take("%")) {
                value = std::fmod(value, factor());
            } else {
                return value;
            }
        }
    }

    double factor() {
        if (take("-")) return -factor();
        if (take("+")) return factor();
        if (take("(")) {
            const double value = sum();
            return take(")") ? value : notANumber;
        }
        for (const auto& [name, function] : functions) {
            if (take(name)) return function(factor());
        }
        double value = notANumber;
        // When there is no number to read, `value` stays NaN and nothing is removed.
        rest.remove_prefix(std::from_chars(rest.data(), rest.data() + rest.size(), value).ptr - rest.data());
        return value;
    }
};

std::size_t closingBracket(std::string_view text, std::size_t opening) {
    int depth = 0;
    for (std::size_t at = opening; at < text.size(); ++at) {
        depth += (text[at] == '(') - (text[at] == ')');
        if (depth == 0) return at;
    }
    return text.size();
}

}  // namespace

std::optional<double> calculate(std::string_view expression) {
    Calculator calculator{expression};
    const double value = calculator.sum();
    // The test is a negated <= because NaN fails every comparison. It also turns away the infinity
    // of 1/0.
    if (!calculator.rest.empty() || !(std::abs(value) <= largestNumber)) return std::nullopt;
    return value;
}

double numberOf(std::string_view expression) {
    if (const auto value = calculate(expression)) return *value;
    throw std::runtime_error("'" + std::string(expression) + "' is not a number");
}

std::string withBracketsCalculated(std::string_view text) {
    constexpr double precision = 1e4;
    std::string result;
    bool quoted = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '"' && !result.ends_with('\\')) quoted = !quoted;
        // The bracket after a function's name stays, so sin(30) is left whole, while (sin(30)*2)
        // becomes 1 through its outer bracket.
        const bool isArgument = std::ranges::any_of(functions, [&](auto& f) { return result.ends_with(f.first); });
        if (text[at] == '(' && !quoted && !isArgument) {
            const std::size_t end = closingBracket(text, at);
            // Without a closing bracket `substr` stops at the end of the text and the calculation
            // fails. After a failure only this character is copied and the search goes on inside:
            // (1+(2*3),4) becomes (1+6,4).
            if (const auto value = calculate(text.substr(at, end + 1 - at))) {
                // Adding zero turns -0 into 0.
                result += Text::fromNumber(std::round(*value * precision) / precision + 0.0);
                at = end;
                continue;
            }
        }
        result += text[at];
    }
    return result;
}

}  // namespace kz::pack
