/*
 * Finds the cheapest way to explain a sound by phones in any order, as a measure to hold phrases
 * against. A forward pass over the frames keeps the cheapest total for each state of each phone
 * and where it came from; a backward pass then follows that path to fill in the cost of each frame
 * and count the frames of speech. The quiet costs are gathered on the way and do not depend on the
 * path.
 */
#include "platform/backends/sphinx/Background.h"

#include <algorithm>
#include <limits>

namespace kz {
namespace {

constexpr float newPhoneCost = 30;
constexpr int statesPerPhone = PhoneSet::statesPerPhone;
constexpr float unreachable = std::numeric_limits<float>::infinity();

int cheapestLastState(const std::vector<float>& totals) {
    // Last states lie `statesPerPhone` apart, beginning with that of phone 0; on a tie the earlier
    // phone wins.
    int best = statesPerPhone - 1;
    for (int state = best; state < std::ssize(totals); state += statesPerPhone) {
        if (totals[state] < totals[best]) best = state;
    }
    return best;
}

std::vector<std::vector<std::int16_t>> bestSiblings(const SenoneCosts& costs, const PhoneSet& phones) {
    const int plainSenones = phones.count() * statesPerPhone;
    std::vector<std::vector<std::int16_t>> frames;
    for (int frame = 0; frame < costs.frames; ++frame) {
        const std::int16_t* row = costs.at(frame);
        // The plain senones come first in a row. Each starts with its own cost and is lowered to
        // that of its cheapest variant: 80 with variants at 95 and 60 becomes 60.
        auto& best = frames.emplace_back(row, row + plainSenones);
        for (int senone = plainSenones; senone < costs.senones; ++senone) {
            std::int16_t& cost = best[phones.plainSenone(senone)];
            cost = std::min(cost, row[senone]);
        }
    }
    return frames;
}

}  // namespace

Background Background::of(const SenoneCosts& costs, const PhoneSet& phones) {
    const int states = phones.count() * statesPerPhone;
    Background background{std::vector<float>(costs.frames), std::vector<float>(costs.frames, unreachable)};
    background.anyContext = bestSiblings(costs, phones);
    const auto costOf = [&](int frame, int state) -> float {
        const int senone = phones.senones(state / statesPerPhone)[state % statesPerPhone];
        return background.lenientCost(costs, frame, senone, senone);
    };
    std::vector<std::vector<int>> cameFrom(costs.frames, std::vector<int>(states));
    std::vector<float> totals(states, unreachable);
    // The path starts as if a silence had just ended, so the first frame either stays there or
    // enters a phone.
    totals[phones.silence() * statesPerPhone + statesPerPhone - 1] = 0;
    for (int frame = 0; frame < costs.frames; ++frame) {
        // A copy, since each state must build on the totals of the frame before, not on those
        // already updated in this one.
        const std::vector<float> before = totals;
        const int phoneEnd = cheapestLastState(before);
        for (int state = 0; state < states; ++state) {
            const bool isFirst = state % statesPerPhone == 0;
            const int previous = isFirst ? phoneEnd : state - 1;
            const float entering = before[previous] + (isFirst ? newPhoneCost : 0);
            // If the cheapest phone end stands at 500 and this first state at 520, entering anew
            // costs 530, so the path stays. Ties stay too.
            cameFrom[frame][state] = entering < before[state] ? previous : state;
            totals[state] = std::min(entering, before[state]) + costOf(frame, state);
            if (phones.isFiller(state / statesPerPhone)) {
                background.quiet[frame] = std::min(background.quiet[frame], costOf(frame, state));
            }
        }
    }

    for (int frame = costs.frames - 1, state = cheapestLastState(totals); frame >= 0; --frame) {
        // Only the frame's own cost is kept: `newPhoneCost` steers the choice of path but is not
        // part of these values.
        background.anyPhones[frame] = costOf(frame, state);
        if (!phones.isFiller(state / statesPerPhone)) ++background.speechFrames;
        state = cameFrom[frame][state];
    }
    return background;
}

}  // namespace kz
