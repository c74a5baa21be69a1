/*
 * Compiles small SVG pictures into a library, reads the library back and checks the pixels of the
 * image it creates. The fixture writes one file of drawings; a test hands compile a line of clips
 * and samples the bitmap at points worked out from the drawing's own units. The first two tests
 * also check whether the library still holds the picture as SVG text. Faulty drawings go through
 * errorOf, which turns the exception into text to match.
 */
#include "tools/pack/PackTest.h"

namespace kz::pack {
namespace {

using testing::HasSubstr;

// Alpha is the top byte, so 0 is a fully transparent pixel, not a black one.
constexpr std::uint32_t red = 0xFFFF0000, blue = 0xFF0000FF, clear = 0;

class PictureTest : public PackTest {
protected:
    PictureTest() {
        write("themes/fruits/props.svg", R"svg(<svg xmlns="http://www.w3.org/2000/svg">
<linearGradient id="tile"><stop stop-color="$paint"/><stop offset="1" stop-color="$paint"/></linearGradient>
<clipPath id="left"><rect width="5" height="10"/></clipPath>
<symbol id="tile" viewBox="0 0 10 10" data-paint="#00f"><rect width="10" height="10" fill="url(#tile)"/></symbol>
<symbol id="pair" viewBox="0 0 20 10">
  <image href="props#tile(paint=#f00)" width="10" height="10"/><image href="props#tile" x="10" width="10" height="10"/>
</symbol>
<symbol id="used" viewBox="0 0 20 10" data-paint="#f00"><use href="#tile" x="10" width="10" height="10"/></symbol>
<symbol id="cut" viewBox="0 0 10 10"><rect width="10" height="10" fill="#f00" clip-path="url(#left)"/></symbol>
<symbol id="holdsCut" viewBox="0 0 10 10"><image href="#cut" width="10" height="10"/></symbol>
<symbol id="letter" viewBox="0 0 20 10"><text x="5" y="20" font-size="36" text-anchor="middle" fill="#00f">I</text></symbol>
<symbol id="parcel" viewBox="0 0 20 10"><image href="noto:package" x="11" y="3" width="4" height="4"/></symbol>
<symbol id="broken" viewBox="0 0 1 1">
  <image href="nowhere" width="1" height="1"/></symbol>
<symbol id="endless" viewBox="0 0 1 1"><image href="#endless" width="1" height="1"/></symbol>
<symbol id="scene" viewBox="0 0 1000 1000"><image href="#cut" width="10" height="10"/></symbol>
<symbol id="halo" viewBox="0 0 10 10">
  <radialGradient id="ring" cx="0"><stop offset=".6" stop-color="#f00"/><stop offset="1" stop-color="#00f"/></radialGradient>
  <rect width="10" height="10" fill="url(#ring)"/></symbol>
<symbol id="hook" viewBox="0 0 100 100"><path d="M34 36c0-20 33-20 33 0 0 12-17 11-17 23M50 79v.1" fill="none"
  stroke="#f00" stroke-width="14" stroke-linecap="round" stroke-linejoin="round"/></symbol>
</svg>)svg");
    }
};

TEST_F(PictureTest, TheAppPaintsWhatTheAuthorDrew) {
    const struct {
        std::string picture;
        std::uint32_t left, right;
        bool staysDrawing;
    } cases[] = {
        {"props#tile", blue, blue, true},
        {"props#pair", red, blue, true},  // both halves call their gradient "tile"
        {"props#used", clear, red, true},
        {"props#letter", blue, clear, true},
        {"props#halo", red, blue, true},   // Qt reads a radial gradient only with its radius
        {"props#cut", red, clear, false},  // Qt cannot clip
        {"props#holdsCut", red, clear, true},
    };
    for (const auto& [picture, left, right, staysDrawing] : cases) {
        SCOPED_TRACE(picture);
        const auto library = compile("image it " + picture + " size=50");
        const BitmapData pixels = library->createImage("it")->bitmapData();
        // A size of 50 gives 100 pixels a side. A wrong size ends the test here, as the
        // coordinates below would mean nothing.
        ASSERT_EQ(pixels.pixels().size, (Size{100, 100}));
        // In "halo" the gradient is centred on the left edge with the default radius of half the
        // width. Column 25 is then half a radius away, before the stop at .6, so red; column 75 is
        // one and a half radii away, past the end, so blue.
        EXPECT_EQ(pixels.pixel(25, 50), left);
        EXPECT_EQ(pixels.pixel(75, 50), right);
        EXPECT_EQ(library->data().drawings.at("it").file->starts_with("<svg"), staysDrawing);
    }
}

// Qt strokes a long curve a little beside where it goes; rather than as a bitmap, which is far slower to open, the
// drawing is sent with its curves cut short.
TEST_F(PictureTest, AWideStrokeAlongACurveStaysADrawing) {
    const auto library = compile("image it props#hook size=50");
    EXPECT_TRUE(library->data().drawings.at("it").file->starts_with("<svg"));
    const BitmapData pixels = library->createImage("it")->bitmapData();
    // One unit is one pixel here. The curve runs from (34, 36) to (67, 36) with both controls at
    // height 16, so its middle is at 36 - 0.75 * 20 = 21.
    EXPECT_EQ(pixels.pixel(50, 21), red);
    EXPECT_EQ(pixels.pixel(50, 79), red);
    EXPECT_EQ(pixels.pixel(20, 80), clear);
}

TEST_F(PictureTest, ATinyPictureInALargeSceneIsPaintedRightToo) {
    // 1000 units on 1000 pixels leave the embedded picture 10 pixels wide, and its clip ends at
    // column 5.
    const BitmapData pixels = compile("image it props#scene size=500")->createImage("it")->bitmapData();
    EXPECT_EQ(pixels.pixel(2, 5), red);
    EXPECT_EQ(pixels.pixel(8, 5), clear);
}

TEST_F(PictureTest, LeftoversOutsideAStockPictureDoNotShow) {
    const Rect painted = compile("image it props#parcel size=100,50")->createImage("it")->bitmapData().opaqueBounds();
    // An empty rectangle would pass the next check without anything painted.
    EXPECT_FALSE(painted.isEmpty());
    // The picture is 200 by 100 pixels for 20 by 10 units, so the package at (11, 3), 4 units
    // wide, must stay within 40 pixels from (110, 30).
    EXPECT_EQ(painted.intersected({110, 30, 40, 40}), painted);
}

TEST_F(PictureTest, FaultsInADrawingNameItsLine) {
    write("themes/fruits/torn.svg", "<svg viewBox=\"0 0 1 1\">\n<g>\n</svg>");
    EXPECT_THAT(errorOf("image it torn"), HasSubstr("torn.svg:3"));
    EXPECT_THAT(errorOf("image it props#broken"), HasSubstr("props.svg:14: unknown picture 'nowhere'"));
    EXPECT_THAT(errorOf("image it props#endless"), HasSubstr("props.svg:15: this picture embeds itself"));
}

}  // namespace
}  // namespace kz::pack
