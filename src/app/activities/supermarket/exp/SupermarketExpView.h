#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

inline constexpr WalkingRules supermarketWalk{
    .walker = "char",
    .itemContainer = "itemContainer",
    .firstItemAt = {0, 704},
    .firstWalk = {2s, 0},
    .laterWalk = {2s, 1000},
    .firstArrivalX = 800,
    .asksOnArrival = true,
};

// Linda walks down the aisles of the supermarket to the next thing to name; named, it pops away, and a skip
// makes her sad.
class SupermarketExpView : public WalkingView {
public:
    SupermarketExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void celebrate() override;
    void skip() override;
};

}  // namespace kz
