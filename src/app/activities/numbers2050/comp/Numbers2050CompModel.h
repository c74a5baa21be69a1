#pragma once

#include "app/activities/ActivityModel.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Numbers the eggs: at level 1 one egg at a time, as it comes out of hiding; from level 2 five at once, each of which
// is then asked for.
class Numbers2050CompModel : public ActivityModel {
public:
    Numbers2050CompModel();

    void init() override;
    // From level 2: the next egg of the batch to find, and first a new batch when all have been found.
    void setNewItem() override;
    // Level 1: a number for the egg that is coming out at that place.
    void getNewEggNumber(int place);

    Signal<std::vector<std::string>> newEggList;
    Signal<int, std::string> newEggNumber;

private:
    DrawPool<> numbersLeft;
    // The batch's numbers not yet asked for.
    std::vector<std::string> eggList;
};

}  // namespace kz
