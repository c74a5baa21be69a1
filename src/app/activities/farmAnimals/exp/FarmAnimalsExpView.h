#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

// Every animal arrives at x 640 of the lane, however its walk was cut short.
inline constexpr WalkingRules farmWalk{
    .walker = "character",
    .itemContainer = "animalContainer",
    .firstItemAt = {1300, 172},
    .firstWalk = {1500ms, 660},
    .laterWalk = {2s, 1000},
    .walkAfterSkip = 1100ms,
};

// Charlie walks along his farm's lane from animal to animal. A named one gets its own food in its trough; a skipped
// one gets a wrong food, which it will not eat: it trots off, and he is sorry.
class FarmAnimalsExpView : public WalkingView {
public:
    FarmAnimalsExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void settingOff() override;
    void celebrate() override;
    void skip() override;
};

}  // namespace kz
