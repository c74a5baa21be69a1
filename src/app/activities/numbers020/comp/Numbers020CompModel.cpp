/*
 * Deals sets of seven numbers and, from level 2, asks for them one by one.
 */
#include "app/activities/numbers020/comp/Numbers020CompModel.h"

#include "app/model/ActivityContent.h"

namespace kz {
namespace {

constexpr int chestsPerSet = 7;

std::vector<std::string> numbers() {
    return ActivityContent::themeWords();
}

}  // namespace

Numbers020CompModel::Numbers020CompModel() : pool(numbers()) {}

int Numbers020CompModel::getIntFromString(const std::string& key) {
    const auto keys = numbers();
    const auto found = std::ranges::find(keys, key);
    // The position is the value, so the theme's words must run in order from zero: the third word
    // gives 2.
    return found == keys.end() ? 0 : static_cast<int>(found - keys.begin());
}

void Numbers020CompModel::createChestSet() {
    notYetAsked = pool.drawDistinct(chestsPerSet);
    newChests.dispatch(notYetAsked);
    setNewItem();
}

void Numbers020CompModel::setNewItem() {
    // The set's last good answer finds the list empty and asks nothing.
    if (level > 1 && !notYetAsked.empty()) announce(Random::take(notYetAsked));
}

}  // namespace kz
