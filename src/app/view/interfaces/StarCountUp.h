#pragma once

#include <array>

#include "runtime/core/Timer.h"

namespace kz {

class MovieClip;

// Counts a score up aloud, and lights `star1` to `star3` of a score screen on the way. A score of 0 signals nothing.
class StarCountUp : public Owner {
public:
    // The score that each star takes.
    using Scale = std::array<int, 3>;

    StarCountUp(MovieClip& screen, int score, const Scale& scale);

    static int starsFor(int score, const Scale& scale);

    Signal<int> counted;
    // With the number of stars that are lit now.
    Signal<int> starLit;
    Signal<> completed;

private:
    void countOne();

    MovieClip& screen;
    Scale scale;
    Timer timer;
};

}  // namespace kz
