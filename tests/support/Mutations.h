#pragma once

#include <random>
#include <string>

namespace kz {

// Spoils sound input at random, for the readers of outside bytes. --gtest_random_seed=N gives another series.
class Mutations {
public:
    Mutations();

    // Changes, drops or repeats a few bytes.
    std::string ofBytes(std::string input);
    // Mostly keeps JSON or XML well-formed and swaps its values for awkward ones, which gets past the parser.
    std::string ofText(std::string input);

private:
    std::size_t below(std::size_t limit) { return limit == 0 ? 0 : engine() % limit; }

    std::mt19937 engine;
};

}  // namespace kz
