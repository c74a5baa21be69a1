/*
 * Draws a red circle over a backdrop of changing colour and reads the screenshot to see what
 * greyOut does to it. Comparing the same two pixels over blue and over green shows whether the
 * backdrop shines through.
 */
#include <gtest/gtest.h>

#include "app/sprites/Button.h"
#include "runtime/display/Shape.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using ButtonTest = RuntimeTest;

TEST_F(ButtonTest, AGreyedControlHidesWhatLiesBehindItAndOnlyWithinItsShape) {
    const auto backdrop = stage().add<Shape>();
    const auto control = stage().add<Sprite>();
    control->add<Shape>()->beginFill(0xE8453C).drawCircle({50, 50}, 40);
    const auto pixel = [&](int x, int y) { return machine.screenshot().argb.at(y * stage().size().width + x); };
    const auto seenOver = [&](Color behind) {
        backdrop->clear().beginFill(behind).drawRect({0, 0, 100, 100});
        runFrames(1);
        // The first point is the circle's centre. The second is on the backdrop but about 49 from
        // the centre, outside the radius of 40.
        return std::pair{pixel(50, 50), pixel(15, 15)};
    };
    const auto [bright, corner] = seenOver(0x0000FF);

    greyOut(*control, true);
    const auto [overBlue, cornerBlue] = seenOver(0x0000FF);
    const auto [overGreen, cornerGreen] = seenOver(0x00FF00);
    EXPECT_EQ(overBlue, overGreen) << "nothing shows through";
    EXPECT_NE(overBlue, bright) << "greyed";
    // The gap between red and blue is 0 for any grey and 0xE8 - 0x3C = 172 for the circle's own
    // colour.
    const auto colourfulness = [](std::uint32_t argb) { return std::abs(int(argb >> 16 & 0xFF) - int(argb & 0xFF)); };
    EXPECT_LT(colourfulness(overBlue), colourfulness(bright)) << "less colourful";
    EXPECT_EQ(cornerBlue, corner) << "outside the circle, the backdrop as it was";
    EXPECT_NE(cornerGreen, cornerBlue);

    // By now it has been greyed twice, and a single call must undo both.
    greyOut(*control, true);
    greyOut(*control, false);
    EXPECT_EQ(seenOver(0x0000FF).first, bright) << "and back, however often it was greyed";
}

}  // namespace
}  // namespace kz
