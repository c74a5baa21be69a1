#pragma once

#include <vector>

#include "platform/backends/sphinx/AcousticModel.h"

namespace kz {

// What each frame of a sound costs when it need not be any phrase: the yardstick that phrases are measured with.
struct Background {
    // As part of the best sequence of any phones at all.
    std::vector<float> anyPhones;
    // As silence or noise.
    std::vector<float> quiet;
    // The frames that the best sequence takes for speech.
    int speechFrames = 0;

    static Background of(const SenoneCosts& costs, const PhoneSet& phones);
};

}  // namespace kz
