#pragma once

#include "app/activities/mechanics/WalkingView.h"

namespace kz {

inline constexpr WalkingRules natureWalk{
    .walker = "char",
    .itemContainer = "itemContainer",
    .firstItemAt = {500, 0},
    .firstWalk = {1s, 500},
    .laterWalk = {2s, 1000},
};

// Charles walks through the countryside to the next thing of nature to photograph; an eagle answers each naming
// with its cry, and scolds a skip.
class NatureExpView : public WalkingView {
public:
    NatureExpView();

private:
    Ref<MovieClip> makeItem(const std::string& key) override;
    void settingOff() override;
    void celebrate() override;
    void skip() override;
    void react(const char* label, const char* sound, const char* eagle);
};

}  // namespace kz
