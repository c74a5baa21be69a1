/*
 * Feeds SVG path data to withShortCurves and compares the path it writes: absolute commands, with
 * lines and cubics in place of the other kinds, and curves cut into the given number of pieces.
 * Unreadable data must throw.
 */
#include <gtest/gtest.h>

#include "pack/pictures/ShortCurves.h"

namespace kz::pack::svg {
namespace {

TEST(ShortCurvesTest, WritesTheSameOutlineInAbsoluteLinesAndCubics) {
    const struct {
        const char* d;
        int pieces;
        const char* cut;
    } cases[] = {
        {"M0 0H10V10Z", 1, "M0 0L10 0L10 10Z"},
        {"m1 1l2 2 3 3", 1, "M1 1L3 3L6 6"},  // numbers after a command repeat it
        {"M0 0L1 1m2 0 1 1", 1, "M0 0L1 1M3 1L4 2"},
        {"M0 0Q3 3 6 0", 1, "M0 0C2 2 4 2 6 0"},
        {"M0 0Q3 3 6 0T12 0", 1, "M0 0C2 2 4 2 6 0C8 -2 10 -2 12 0"},  // the control reflected
        {"M0 0C0 1 1 1 1 0S2-1 2 0", 1, "M0 0C0 1 1 1 1 0C1 -1 2 -1 2 0"},
        {"M0 0C0 4 4 4 4 0", 2, "M0 0C0 2 1 3 2 3C3 3 4 2 4 0"},
        // A quarter of a circle about (10, 10), its flags written together.
        {"M0 10a10 10 0 0010 10", 1, "M0 10C0 15.523 4.477 20 10 20"},
        {"M0 0A0 5 0 0 1 4 4", 1, "M0 0L4 4"},  // no radius: a line
    };
    // With 2 pieces, the curve from (0, 0) to (4, 0) is split at its middle, (2, 3), and both
    // halves get controls of their own; lines are not split. For the quadratic, the new controls
    // lie two thirds of the way to the old one: (3, 3) gives (2, 2) and (4, 2).
    for (const auto& [d, pieces, cut] : cases) EXPECT_EQ(withShortCurves(d, pieces), cut) << d;
}

TEST(ShortCurvesTest, AWholeCircleEndsWhereItBegins) {
    const std::string cut = withShortCurves("M20 10A10 10 0 1 1 0 10A10 10 0 1 1 20 10Z", 8);
    // Two half circles make four quarters, one cubic for a quarter, and 8 pieces of each make 32.
    EXPECT_EQ(std::ranges::count(cut, 'C'), 32);
    // The end must be the point as given, without a rounding error from the arc's angles.
    EXPECT_TRUE(cut.ends_with(" 20 10Z")) << cut;
}

TEST(ShortCurvesTest, RefusesDataThatItCannotRead) {
    // In turn: half a point, numbers before a command, an arc flag that is neither 0 nor 1, and an
    // unknown command.
    for (const char* d : {"M0 0L1", "10 10", "M0 0A1 1 0 2 0 1 1", "M0 0X1 1"}) {
        EXPECT_THROW(withShortCurves(d, 1), std::runtime_error) << d;
    }
}

}  // namespace
}  // namespace kz::pack::svg
