#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

// The item's own clip places the animal: swimmers higher, the animals of the sea floor on the sand.
inline constexpr WalkingRules seaSwim{
    .walker = "character",
    .itemContainer = "itemContainer",
    .firstItemAt = {decorWidth, 0},
    .firstWalk = {1s, 650},
    .laterWalk = {1300ms, 850},
    .asksOnArrival = true,
};

// Luke swims along the sea floor to the next animal; named, it has its photo taken, and left unnamed it darts off.
class SeaAnimalsExpView : public WalkingView {
public:
    SeaAnimalsExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void comingIn(Seconds walk, double distance) override;
    void celebrate() override;
    void skip() override;

    // The middle of his part of that name as he is drawn now, in the space of what `in` stands in.
    Point partOfLuke(std::string_view name, const DisplayObject& in);
};

}  // namespace kz
