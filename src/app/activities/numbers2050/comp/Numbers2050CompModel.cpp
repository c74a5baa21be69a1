/*
 * Draws the eggs' numbers from one pool of theme words, singly for a place at level 1 and as a
 * batch from level 2.
 */
#include "app/activities/numbers2050/comp/Numbers2050CompModel.h"

#include "app/model/ActivityContent.h"

namespace kz {
namespace {

constexpr int eggsPerBatch = 5;
// The slower repeat gives the child time to read five numbers.
constexpr Seconds levelThreeRepeatDelay = 5s;

}  // namespace

Numbers2050CompModel::Numbers2050CompModel() : numbersLeft(ActivityContent::themeWords()) {}

void Numbers2050CompModel::init() {
    if (level == 3) additionalRepeatDelay = levelThreeRepeatDelay;
}

void Numbers2050CompModel::setNewItem() {
    if (eggList.empty()) {
        for (int egg = 0; egg < eggsPerBatch; ++egg) eggList.push_back(numbersLeft.draw());
        newEggList.dispatch(eggList);
    }
    // Taking removes the number from the batch, so the sixth call finds it empty and draws five
    // more.
    announce(Random::take(eggList));
}

void Numbers2050CompModel::getNewEggNumber(int place) {
    newEggNumber.dispatch(place, numbersLeft.draw());
}

}  // namespace kz
