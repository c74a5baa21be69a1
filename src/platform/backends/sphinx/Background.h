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
    // Per plain senone, as that state of that phone between whichever neighbours fit best.
    std::vector<std::vector<std::int16_t>> anyContext;
    // The frames that the best sequence takes for speech.
    int speechFrames = 0;

    static Background of(const SenoneCosts& costs, const PhoneSet& phones);

    // Children and foreign words do not colour a phone by its neighbours as the model's speakers did, so a senone's
    // cost is blended with that of its best-fitting sibling. This is worth more than ten points in noise.
    [[nodiscard]] float lenientCost(const SenoneCosts& costs, int frame, int senone, int plainSenone) const {
        constexpr float siblingShare = 0.55f;
        return (1 - siblingShare) * costs.at(frame)[senone] + siblingShare * anyContext[frame][plainSenone];
    }
};

}  // namespace kz
