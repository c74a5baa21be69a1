/*
 * Tests the small helpers for text, layout and logging, each on its own. Most compare a result
 * with fixed values; the layout test repeats its checks on three screen shapes, and the log test
 * drives the stage with simulated presses.
 */
#include "app/kzlayout/core/data/Borders.h"
#include "app/model/constants/Constants.h"
#include "app/utils/DataFormat.h"
#include "app/utils/Debugger.h"
#include "app/utils/DisplayMetrics.h"
#include "app/utils/Misc.h"
#include "app/utils/ResolutionTools.h"
#include "runtime/text/TextField.h"
#include "support/DataTest.h"

namespace kz {
namespace {

using UtilsTest = DataTest;

TEST_F(UtilsTest, RecognisesEmailAddresses) {
    for (const char* good : {"a.b-c_d@mail.my-home.org", "a@b.museum"}) EXPECT_TRUE(Misc::isStringEmail(good)) << good;
    for (const char* bad :
         {"", "@b.org", "a@b.c", "a b@c.org", "a@localhost", "a+b@c.org", "a@b@c.org", "a@b..org", "a@b.o-g"}) {
        EXPECT_FALSE(Misc::isStringEmail(bad)) << bad;
    }
    // A backtracking pattern would not finish this one.
    EXPECT_FALSE(Misc::isStringEmail("a@b." + std::string(100000, 'a') + '!'));
}

TEST_F(UtilsTest, RemovesAccentsTheWayPhrasesAreSpelt) {
    // The apostrophe becomes a space before œ but stays in "d'or", and ß is left alone. With true,
    // Ñ is kept while ú still loses its accent.
    EXPECT_EQ(DataFormat::removeAccents("Ñandú l'œil d'or ß"), "Nandu l oeil d'or ß");
    EXPECT_EQ(DataFormat::removeAccents("Ñandú", true), "Ñandu");
}

TEST_F(UtilsTest, LadderLevelsFollowTheShareOfAllStars) {
    EXPECT_EQ(Misc::getLadderLevel(161), "Beginner");
    // 162 is exactly a quarter of 36 * 18 = 648, so the level begins on the quarter itself.
    EXPECT_EQ(Misc::getLadderLevel(162), "Intermediate");
    EXPECT_EQ(Misc::getLadderLevel(36 * 18), "Expert");
}

TEST_F(UtilsTest, TextFittingEndsEvenWhenNothingFits) {
    const auto field = make<TextField>();
    field->setText("Hippopotamus");
    field->setSize(100, 50);
    Misc::scaleTextToFitInTextField(*field, 40);
    // The lower bound matters too: the text must fit the field of 100 without being shrunk much
    // further than needed.
    EXPECT_THAT(field->textWidth(), testing::AllOf(testing::Gt(80), testing::Le(96)));
    field->setSize(2, 2);
    Misc::scaleTextToFitInTextField(*field, 40);
    // Not even the smallest text fits a field of 2 by 2, so the search has to stop at size 1.
    EXPECT_EQ(field->format().size, 1);
}

// The scale is rounded up to a hundredth, most of all on the 19.5:9 screen; the canvas must still sit in the middle.
TEST_F(UtilsTest, TheCanvasIsCentredAndEdgesAreMeasuredOnTheScreen) {
    using namespace Constants;
    using ResolutionTools::align;
    for (const Size screen : {Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}}) {
        setDisplayConstants(screen, {}, 1);
        // Scale and offset must be read after setDisplayConstants, which works them out for this
        // screen.
        const double scale = MAIN_VIEW_SCALE_FACTOR;
        const Point offset = LANDSCAPE_CENTER_OFFSET;
        const auto onScreen = [&](const DisplayObject& object) {
            return Point{object.x * scale - offset.x, object.y * scale - offset.y};
        };
        // The offset is what hangs over on the left, and a centred canvas hangs over as much on
        // the right. If 1100 were shown on a screen of 1000, the offset would be 50, the canvas
        // would end at 1050, and 1050 - 50 gives the screen width.
        const Point canvasEnd = Point{REFERENCE_LANDSCAPE_WIDTH, REFERENCE_LANDSCAPE_HEIGHT} * scale - offset;
        EXPECT_NEAR(canvasEnd.x - offset.x, screen.width, 1) << screen.width;
        EXPECT_NEAR(canvasEnd.y - offset.y, screen.height, 1) << screen.width;
        EXPECT_GE(canvasEnd.y, screen.height) << screen.width;

        // An empty sprite has no size, so its origin alone marks the distance from each edge.
        const auto box = make<Sprite>();
        align(box, ResolutionTools::RIGHT, 25);
        align(box, ResolutionTools::BOTTOM, 30);
        EXPECT_NEAR(onScreen(*box).x, screen.width - 25, 0.5) << screen.width;
        EXPECT_NEAR(onScreen(*box).y, screen.height - 30, 0.5) << screen.width;
        align(box, ResolutionTools::LEFT, 45);
        align(box, ResolutionTools::TOP, 28);
        EXPECT_NEAR(onScreen(*box).x, 45, 0.5) << screen.width;
        EXPECT_NEAR(onScreen(*box).y, 28, 0.5) << screen.width;
    }
}

TEST_F(UtilsTest, BordersResolvePercentagesWhenRead) {
    Borders borders;
    borders.set("5%", "12", "10%", 15);
    // The bounds are set after the percentages, so the shares can only be worked out on reading.
    // 5% of 400 puts the left edge at 20 and 10% of 600 the top at 60; the height becomes 200 - 60
    // - 15 = 125.
    borders.bounds = {0, 0, 400, 600};
    Rect rect{0, 0, 100, 200};
    borders.applyToRect(rect);
    EXPECT_EQ(rect, (Rect{20, 60, 80, 125}));
}

TEST_F(UtilsTest, ALongPressShowsTheLatestLogLinesOnTop) {
    // A drag that ends where it began is a press, held for the number of frames nearest to the
    // given time.
    const auto press = [this](Seconds time) { drag({5, 5}, {5, 5}, nearest(time.count() * framesPerSecond)); };
    Debugger::switchConsoleLogEnabled(stage());
    // Exactly three seconds is still too short.
    press(3s);
    EXPECT_EQ(stage().numChildren(), 0);
    press(3.1s);
    // This sprite covers the console, which must come back to the front when something is logged.
    stage().add<Sprite>();
    for (int line = 0; line <= 64; ++line) Debugger::logMult("line", line, true);
    const auto console = stage().children().back().as<TextField>();
    EXPECT_THAT(console->text(), testing::StartsWith("[TF CONSOLE LOG (last 64)]\nline 1 true\n"));
    Debugger::disableStageConsoleLog();
    EXPECT_FALSE(console->isOnStage());
}

}  // namespace
}  // namespace kz
