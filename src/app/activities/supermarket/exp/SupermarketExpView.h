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

    // The thing to name, or within a scene of its own (the shop seen from outside) only its `thing`: the sky and the
    // car park round it are no part of what is named, and reach beyond the screen.
    [[nodiscard]] const DisplayObject& presented() const override;

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void celebrate() override;
    void skip() override;

    [[nodiscard]] DisplayObject& named() const;
};

}  // namespace kz
