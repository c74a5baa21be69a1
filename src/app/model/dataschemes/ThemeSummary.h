#pragma once

#include <vector>

namespace kz {

// What a profile keeps about a theme that it has opened.
struct ThemeSummary {
    int totalScore = 0;
    int puzzleScore = 0;
    std::vector<int> puzzlePieces;
};

}  // namespace kz
