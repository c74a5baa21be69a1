/*
 * Deals the theme's words from a shuffled queue, refilled as soon as its last word is drawn, so
 * that the next draw finds one.
 */
#include "app/activities/bedroom/exp/BedroomExpModel.h"

#include <algorithm>

#include "app/model/ActivityContent.h"
#include "runtime/core/Random.h"

namespace kz {

BedroomExpModel::BedroomExpModel() : words(ActivityContent::themeWords()) {
    fillQueue();
}

void BedroomExpModel::fillQueue() {
    std::vector<std::string> round = Random::shuffled(words);
    for (const auto& [first, second] : comesFirst) {
        const auto before = std::ranges::find(round, first);
        const auto after = std::ranges::find(round, second);
        // A swap moves the first word of a pair earlier, so pairs already settled stay settled:
        // lamp, computer, desk becomes desk, computer, lamp.
        if (before != round.end() && after != round.end() && before > after) std::iter_swap(before, after);
    }
    queue.assign(round.begin(), round.end());
}

std::string BedroomExpModel::drawItem() {
    std::string key = queue.front();
    queue.pop_front();
    if (queue.empty()) fillQueue();
    return key;
}

}  // namespace kz
