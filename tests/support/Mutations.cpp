/*
 * Draws each choice from one generator seeded with the test program's random seed, so the same
 * calls in the same order give the same series. `ofText` passes about one input in four to
 * `ofBytes` and otherwise swaps values that follow a colon or an equals sign.
 */
#include "support/Mutations.h"

#include <gtest/gtest.h>

namespace kz {
namespace {

constexpr std::array awkwardValues{"-1",         "0",           "3",    "0.5",  "1e300", "-1e300",
                                   "2147483647", "-2147483648", "null", "true", "[]",    "[null]",
                                   "[[1],\"\"]", "{\"a\":{}}",  "{}",   "\"\""};
constexpr std::array awkwardTexts{
    "", "-", "-1", "NaN", "../../x", "file:///x", "%00", "a-b-c-d", "99999999999999999999"};

}  // namespace

Mutations::Mutations() : engine(static_cast<unsigned>(GTEST_FLAG_GET(random_seed))) {}

std::string Mutations::ofBytes(std::string input) {
    for (std::size_t left = 1 + below(3); left > 0 && !input.empty(); --left) {
        const std::size_t at = below(input.size());
        switch (below(6)) {
            case 0: input.erase(at, 1 + below(16)); break;
            case 1: input.insert(at, input.substr(below(input.size()), 1 + below(64))); break;
            // Four draws in six land here and overwrite one byte, which keeps the length.
            default: input[at] = static_cast<char>(below(256));
        }
    }
    return input;
}

std::string Mutations::ofText(std::string input) {
    if (below(4) == 0) return ofBytes(std::move(input));
    for (std::size_t left = 1 + below(4); left > 0; --left) {
        // The search starts at a random place, so a turn that finds no mark beyond it changes
        // nothing.
        const std::size_t mark = input.find_first_of(":=", below(input.size()));
        if (mark == std::string::npos || mark + 2 >= input.size()) continue;
        const char first = input[mark + 1];
        if (first == '"' || first == '\'') {
            const std::size_t length = input.find(first, mark + 2) - mark - 2;
            input.replace(mark + 2, length, awkwardTexts.at(below(awkwardTexts.size())));
        } else if (input[mark] == ':' && first != '{' && first != '[') {
            // In `{"a":12}` the mark is at 4 and the brace at 7, so the length is 2 and just `12`
            // is replaced.
            const std::size_t length = input.find_first_of(",}", mark) - mark - 1;
            input.replace(mark + 1, length, awkwardValues.at(below(awkwardValues.size())));
        }
    }
    return input;
}

}  // namespace kz
