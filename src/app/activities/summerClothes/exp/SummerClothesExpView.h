#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

// Each thing lies on the sand where the first one did, and comes to Emma by itself.
inline constexpr WalkingRules summerClothesWalk{
    .walker = "character",
    .itemContainer = nullptr,
    .firstItemAt = {1363, 618},
    .firstWalk = {1s, 600},
    .laterWalk = {1s, 600},
    .asksOnArrival = true,
    .mouthBackAfter = 1s,
};

// Emma walks along the beach with her wheelbarrow: each thing named goes into it, and a skip tips it out.
class SummerClothesExpView : public WalkingView {
public:
    SummerClothesExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void settingOff() override;
    void arrived() override;
    void celebrate() override;
    void skip() override;
};

}  // namespace kz
