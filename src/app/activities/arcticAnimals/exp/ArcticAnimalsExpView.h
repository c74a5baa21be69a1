#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

inline constexpr WalkingRules arcticWalk{
    .walker = "char",
    .itemContainer = "itemContainer",
    .firstItemAt = {0, 408},
    .firstWalk = {2s, 0},
    .laterWalk = {2s, 1300},
    .firstArrivalX = 800,
    .asksOnArrival = true,
};

// Ralph walks through the snow to the next animal, of which only the dark shape shows; named, the animal itself
// appears in its place.
class ArcticAnimalsExpView : public WalkingView {
public:
    ArcticAnimalsExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void settingOff() override;
    void arrived() override;
    void celebrate() override;
    void skip() override;
};

}  // namespace kz
