#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

// The books stand at these heights, and this far from the one before, in turn: the lowest ledge is still above the
// speech buttons, which a book passes on its way in.
inline constexpr int bookHeights[] = {250, 230, 164, 164};
inline constexpr int bookSpacings[] = {755, 765, 745, 860};

inline constexpr WalkingRules alphabetWalk{
    .walker = "char",
    .itemContainer = "bookContainer",
    .firstItemAt = {1346, 360},
    .firstWalk = {1500ms, 660},
    .laterWalk = {2s, 755},
    .backgroundPeriod = 3125,
    .heights = bookHeights,
    .spacings = bookSpacings,
    .carriedGroup = "pose.books",
};

// William walks past books set at different heights, each new letter on the next book. A letter named puts its book
// into his arms; a skip makes him drop all that he carries.
class AlphabetExpView : public WalkingView {
public:
    AlphabetExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void celebrate() override;
    void skip() override;
};

}  // namespace kz
