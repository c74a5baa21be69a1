#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

// Each thing lies on the sand where the first one did, just outside the widest screen, and comes to Emma by itself,
// to stop past her wheelbarrow. A walk is half a stretch of the beach, so that its beach hut stops clear of her.
inline constexpr WalkingRules summerClothesWalk{
    .walker = "character",
    .itemContainer = nullptr,
    .firstItemAt = {1592, 600},
    .firstWalk = {1s, 682},
    .laterWalk = {1s, 682},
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
