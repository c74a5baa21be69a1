#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

inline constexpr WalkingRules forestWalk{
    .walker = "character",
    .itemContainer = "itemContainer",
    // On the meadow beyond the trail, so that a trap riding in from the right passes above the speech button.
    .firstItemAt = {0, 420},
    .firstWalk = {2s, 0},
    .laterWalk = {2s, 1000},
    // Well clear of the speech button even on a 4:3 screen, and well ahead of Karen.
    .firstArrivalX = 700,
    .asksOnArrival = true,
};

// Karen walks the trail through the wood to the next animal, which waits in a trap on the meadow beside it; named, the
// trap opens and the animal runs off. A skipped one stays trapped, and its trap fades away before Karen walks on.
class ForestAnimalsExpView : public WalkingView {
public:
    ForestAnimalsExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void arrived() override;
    void celebrate() override;
    void skip() override;
};

}  // namespace kz
