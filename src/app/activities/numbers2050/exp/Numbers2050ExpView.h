#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

inline constexpr WalkingRules numbers2050Walk{
    .walker = "character",
    .itemContainer = "hiddingPlacesContainer",
    .firstItemAt = {1563, 546},
    .firstWalk = {1s, 700},
    .laterWalk = {1s, 700},
    .firstArrivalX = 863,
    .asksOnArrival = true,
    .mouthBackAfter = 1s,
};

// The egg hunter pushes her barrow from one hiding place to the next, where eggs wait under a numbered balloon.
// Reading the number sends the balloon up; a skip makes her lose eggs from the barrow.
class Numbers2050ExpView : public WalkingView {
public:
    Numbers2050ExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void settingOff() override;
    void arrived() override;
    void celebrate() override;
    void skip() override;
};

}  // namespace kz
