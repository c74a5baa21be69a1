/*
 * Checks that one stroke of the pointer is taken as exactly one thing: a click, a horizontal swipe
 * or a scroll. All listeners write to the same string, so a stroke that counted twice would show
 * as a longer text.
 */
#include "runtime/input/TransformGesture.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using GestureTest = RuntimeTest;

TEST_F(GestureTest, AStrokeIsOneOfAClickASwipeOrADrag) {
    const auto scroll = make<TransformGesture>(stage());
    const auto swipe = make<SwipeGesture>(stage(), SwipeGesture::Direction::horizontal, 500ms);
    // The scroll holds back until the swipe has failed; without this a quick sideways stroke would
    // count as both.
    scroll->requireGestureToFail(swipe);
    std::string heard;
    Point scrolled;
    stage().on(Event::click).add(this, [&] { heard += "click"; });
    swipe->recognized.add(this, [&](SwipeGesture::Swipe stroke) { heard += stroke.offset.x < 0 ? "left" : "right"; });
    scroll->began.add(this, [&] { heard += "began "; });
    scroll->changed.add(this, [&](Point offset) { scrolled = scrolled + offset; });
    scroll->ended.add(this, [&] { heard += "ended"; });

    const struct {
        Point travel;
        int frames;
        std::string expected;
    } cases[] = {
        {{4, 3}, 5, "click"},           {{-200, 10}, 10, "left"},      {{200, 0}, 60, "right"},
        {{10, 200}, 10, "began ended"}, {{40, 0}, 120, "began ended"},
    };
    for (const auto& [travel, frames, expected] : cases) {
        heard.clear();
        scrolled = {};
        drag({400, 300}, Point{400, 300} + travel, frames);
        EXPECT_EQ(heard, expected) << travel.x << "," << travel.y;
        // The offsets must add up to the whole travel, including what was covered while the scroll
        // waited for the swipe to fail.
        EXPECT_NEAR((scrolled - (expected == "began ended" ? travel : Point{})).length(), 0, 0.001);
    }

    heard.clear();
    // Disposed of in its own callback, the gesture may send no "ended" afterwards.
    scroll->began.add(this, [&] { scroll->dispose(); });
    drag({400, 300}, {400, 500});
    EXPECT_EQ(heard, "began ");
}

}  // namespace
}  // namespace kz
