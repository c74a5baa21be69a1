/*
 * Checks that bitmaps copy by value, capture shapes, survive a round trip through PNG and dissolve
 * into one another without touching a pixel twice.
 */
#include "runtime/display/BitmapData.h"

#include "runtime/display/Shape.h"
#include "support/RuntimeTest.h"

namespace kz {
namespace {

using BitmapDataTest = RuntimeTest;

TEST_F(BitmapDataTest, ACaptureFindsItsOutlineAndSurvivesPng) {
    const auto shape = make<Shape>();
    shape->beginFill(0x336699).drawRect({10, 20, 30, 5});
    BitmapData capture(64, 48);
    // The copy is taken before the drawing and must stay empty, so two bitmaps may not share
    // pixels that one of them changes.
    const BitmapData before = capture;
    capture.draw(shape);
    EXPECT_EQ(before.pixel(12, 22), 0U);

    const BitmapData read = BitmapData::decode(capture.encodePng());
    EXPECT_EQ(read.opaqueBounds(), (Rect{10, 20, 30, 5}));
    EXPECT_EQ(read.pixel(12, 22), 0xFF336699);
    // The first 20 bytes of a PNG are not a whole image, and decoding them must throw rather than
    // give a partial picture.
    EXPECT_THROW(BitmapData::decode(capture.encodePng().substr(0, 20)), std::runtime_error);
}

TEST_F(BitmapDataTest, ADissolveVisitsEachPixelOnce) {
    constexpr std::uint32_t white = 0xFFFFFFFF;
    for (const Size size : {Size{20, 10}, Size{37, 30}, Size{1, 10}}) {
        const BitmapData source(size.width, size.height, white);
        BitmapData shown(size.width, size.height);
        // Each size has a multiple of ten pixels, so ten steps cover it exactly: 37 by 30 is 1110,
        // in steps of 111.
        const int tenth = size.width * size.height / 10;
        for (int step = 1, seed = 0; step <= 10; ++step) {
            // The returned seed carries the place in the sequence to the next step. A pixel
            // visited twice would leave the count below step * tenth.
            seed = shown.pixelDissolve(source, seed, tenth);
            int copied = 0;
            for (int index = 0; index < 10 * tenth; ++index) {
                copied += shown.pixel(index % size.width, index / size.width) == white;
            }
            ASSERT_EQ(copied, step * tenth) << size.width;
        }
    }
}

}  // namespace
}  // namespace kz
