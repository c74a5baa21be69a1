#pragma once

#include "app/activities/speaking/ExpView.h"

namespace kz {

// What sets one theme's walking scene apart. Lengths are in design units.
struct WalkingRules {
    struct Walk {
        Seconds time;
        int distance;
    };

    // Children of the decor, beside `background`. The walker rests on frame 1 and walks from frame 2.
    const char* walker;
    const char* itemContainer;
    Point firstItemAt;
    Walk firstWalk;
    // Its distance is also the spacing of the items.
    Walk laterWalk;
    // After this much the background looks the same again.
    int backgroundPeriod;
};

// A character walks along a scrolling background to the next thing to name.
class WalkingView : public ExpView {
protected:
    explicit WalkingView(const WalkingRules& rules) : rules(rules) {}

    virtual Ref<MovieClip> makeItem(const std::string& key) = 0;

    Ref<MovieClip> currentItem;

private:
    void present(const std::string& key) final;
    void stopWalking();

    WalkingRules rules;
    // Where the walk ends. It adds up, so that a walk which is cut short by the next one loses nothing.
    int walked = 0;
};

}  // namespace kz
