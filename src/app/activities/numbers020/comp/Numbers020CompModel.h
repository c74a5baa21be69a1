#pragma once

#include "app/activities/ActivityModel.h"
#include "runtime/core/DrawPool.h"

namespace kz {

// Deals sets of seven numbers and, from level 2, asks for each of them once.
class Numbers020CompModel : public ActivityModel {
public:
    Numbers020CompModel();

    // "zero" to "twenty"; any other text gives 0.
    static int getIntFromString(const std::string& key);

    void createChestSet();
    void setNewItem() override;

    Signal<std::vector<std::string>> newChests;

private:
    DrawPool<> pool;
    std::vector<std::string> notYetAsked;
};

}  // namespace kz
