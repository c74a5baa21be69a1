#include <gmock/gmock.h>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "app/model/account/AccountManager.h"
#include "app/utils/Misc.h"
#include "players/Players.h"
#include "runtime/core/Runtime.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class LandscapesGamesTest : public AppTest {
protected:
    static int goods() { return AccountManager::currentAccountSelected->currentActivitySummary->goodAnswers(); }
    static int errors() { return AccountManager::currentAccountSelected->currentActivitySummary->errors(); }

    // The paintings on the ledge, from the left.
    static std::vector<std::string> paintings(const ActivityView& view) {
        std::vector<std::string> found;
        for (int slot = 0; slot < 4; ++slot) {
            for (const auto& painting : view.ui->child("painting" + std::to_string(slot)).children()) {
                found.push_back(painting->name);
            }
        }
        return found;
    }

    void hang(ActivityView& view, const std::string& key) {
        for (int slot = 0; slot < 4; ++slot) {
            const auto held = view.ui->child("painting" + std::to_string(slot)).children();
            if (held.empty() || held.front()->name != key) continue;
            ASSERT_TRUE(app->grab(held.front()));
            app->glideTo(view.ui->child("arrangement.over").stageBounds().center(), 300ms);
            return app->release();
        }
        FAIL() << "no painting of " << key;
    }
};

// Four different landscapes stand below the frame, the one asked among them. A wrong one hung counts a mistake and
// goes back to the ledge; the right one hangs in the frame, and the next set comes 1.5 s after.
TEST_F(LandscapesGamesTest, TheFrameTakesOnlyTheLandscapeAskedAndTheNextSetFollows) {
    startGame(launch({.machine = {.edition = "spanish"}}), "landscapes", "comp", 2);
    ActivityView& view = *runningGame()->aview;
    ASSERT_TRUE(app->waitUntil([&] { return paintings(view).size() == 4 && !view.target().empty(); }));
    app->wait(600ms);
    auto shown = paintings(view);
    const std::string asked = view.target();
    EXPECT_EQ(std::set<std::string>(shown.begin(), shown.end()).size(), 4U);
    EXPECT_EQ(std::ranges::count(shown, asked), 1);

    const std::string other = shown.front() == asked ? shown.back() : shown.front();
    hang(view, other);
    EXPECT_EQ(errors(), 1);
    EXPECT_EQ(paintings(view), shown) << "the wrong one is back on the ledge";
    EXPECT_FALSE(view.ui->child("arrangement.painting").visible);

    app->wait(1200ms);
    hang(view, asked);
    const MovieClip& hung = view.ui->child("arrangement.painting");
    EXPECT_TRUE(hung.visible);
    EXPECT_EQ(hung.currentLabel(), asked);
    app->wait(1300ms);
    EXPECT_TRUE(view.target().empty()) << "no set before 1.5 s";
    EXPECT_TRUE(app->waitUntil([&] { return !view.target().empty(); }, 500ms));
    EXPECT_EQ(errors(), 1);
}

// Named, the painting comes to colour; skipped, it stays in black and white.
TEST_F(LandscapesGamesTest, ANamedLandscapeComesToColourAndASkippedOneStaysGrey) {
    startGame(launch({.machine = {.edition = "english"}}), "landscapes", "exp", 2);
    ActivityView& view = *runningGame()->aview;
    const MovieClip& colour = view.ui->child("studio.canvas.paintingColor");
    const MovieClip& grey = view.ui->child("studio.canvas.paintingBW");
    app->wait(500ms);
    EXPECT_EQ(grey.alpha, 1);
    EXPECT_FALSE(colour.isShown());
    const std::string next = playToNextWord(*app, Skill::perfect);
    ASSERT_FALSE(next.empty());
    // The painted one goes down into the box first, and the next comes up out of it.
    ASSERT_TRUE(app->waitUntil([&] { return dynamic_cast<ExpView&>(view).soundTool->takesTaps(); }, 3s));
    EXPECT_FALSE(colour.isShown()) << "the next one is grey again";

    const int good = goods();
    for (int turn = 0; turn < 40 && goods() == good; ++turn) play(*app, Skill::perfect, 100ms);
    app->wait(200ms);
    EXPECT_TRUE(colour.isShown());
    EXPECT_EQ(colour.currentLabel(), next);
    playToNextWord(*app, Skill::perfect);
    playToNextWord(*app, Skill::idle);
    EXPECT_FALSE(colour.isShown());
}

// A canvas is moved, whole, never seen through: through a good answer and a skip, whenever it shows, it and its grey
// painting are opaque. Named, Flora's brush reaches the canvas as it comes to colour; skipped, the canvas goes down
// behind the front of the box of canvases before it is out of sight, and the next stands on the easel.
TEST_F(LandscapesGamesTest, CanvasesAreMovedWholeAndFloraPaintsTheNamedOne) {
    startGame(launch({.machine = {.edition = "english"}}), "landscapes", "exp", 1);
    auto& view = dynamic_cast<ExpView&>(*runningGame()->aview);
    const MovieClip& canvas = view.ui->child("studio.canvas");
    const MovieClip& grey = view.ui->child("studio.canvas.paintingBW");
    const MovieClip& box = view.ui->child("studio.rack");
    ASSERT_TRUE(app->waitUntil([&] { return view.soundTool->takesTaps(); }, 10s));
    const Rect onEasel = canvas.stageBounds();
    bool painted = false, wentIn = false;
    Owner watch;
    Runtime::current().enterFrame.add(&watch, [&] {
        if (!canvas.isShown()) return;
        EXPECT_EQ(canvas.alpha * grey.alpha, 1) << "a canvas seen through at " << now().count() << " s";
        const Rect at = canvas.stageBounds();
        wentIn |= at.y > box.stageBounds().y && at.x == onEasel.x;
        // The brush, in her hand, as she is glad.
        std::vector<DisplayObject*> hands;
        if (view.ui->child("character").currentLabel() == "right") {
            Misc::collectShown(view.ui->child("character"), {"hand"}, hands);
        }
        for (const DisplayObject* brush : hands) painted |= brush->stageBounds().intersects(at);
    });
    const int good = goods();
    for (int turn = 0; turn < 40 && goods() == good; ++turn) play(*app, Skill::perfect, 100ms);
    ASSERT_EQ(goods(), good + 1);
    app->wait(600ms);
    EXPECT_TRUE(painted) << "her brush never came to the canvas";
    ASSERT_TRUE(app->waitUntil([&] { return view.soundTool->takesTaps(); }, 4s)) << "no next canvas";
    EXPECT_EQ(canvas.stageBounds(), onEasel);
    ASSERT_TRUE(app->waitUntil([&] { return view.target().empty(); }, 25s)) << "no skip";
    ASSERT_TRUE(app->waitUntil([&] { return !canvas.isShown(); }, 1500ms)) << "the skipped canvas stays";
    EXPECT_TRUE(wentIn) << "it went out of sight before it was in the box";
    ASSERT_TRUE(app->waitUntil([&] { return view.soundTool->takesTaps(); }, 4s)) << "no next canvas";
    EXPECT_EQ(canvas.stageBounds(), onEasel);
}

class PaintTableTest : public AppTest, public testing::WithParamInterface<Size> {};

// The paint table stands clear of the speech button and of the easel at every screen, and stays where it is from one
// painting to the next.
TEST_P(PaintTableTest, ThePaintTableStandsClearOfTheSpeechButtonAndTheEasel) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "landscapes", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    app->wait(500ms);
    const auto& table = view->ui->child("table");
    const Rect stands = table.stageBounds();
    EXPECT_FALSE(stands.intersects(view->soundTool->stageBounds()));
    EXPECT_FALSE(stands.intersects(view->ui->child("studio.easel").stageBounds()));
    playToNextWord(*app, Skill::idle);
    app->wait(500ms);
    EXPECT_EQ(table.stageBounds(), stands);
}

INSTANTIATE_TEST_SUITE_P(Screens, PaintTableTest, testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const testing::TestParamInfo<Size>& screen) {
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace kz
