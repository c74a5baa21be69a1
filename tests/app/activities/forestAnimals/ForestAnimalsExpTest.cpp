#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class ForestAnimalsExpTest : public AppTest, public testing::WithParamInterface<Size> {};

// The trapped animal comes to rest clear of the speech button, its face in sight, at every screen. Skipped, its trap
// fades away before the walk on could carry it through Karen, and the next one rides in clear of the greyed button and
// rests clear of it too.
TEST_P(ForestAnimalsExpTest, TheTrapKeepsClearOfTheSpeechButtonAndASkippedOneNeverCrossesKaren) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "forestAnimals", "exp", 2);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const auto restsClear = [&] {
        ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty() && view->soundTool->takesTaps(); }, 6s));
        const Rect button = view->soundTool->stageBounds();
        const Rect trap = ExpView::drawnBounds(view->presented());
        // A gap a quarter of the button wide, so that the trap is not seen to touch it.
        EXPECT_LT(trap.right() + button.width / 4, button.x) << view->target() << " stands against the speech button";
    };
    restsClear();

    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    const Ref<DisplayObject> skipped(const_cast<DisplayObject&>(view->presented()));
    const DisplayObject& karen = view->ui->child("character");
    bool nextSeen = false;
    for (Seconds waited = 0s; waited < 4s; waited += 17ms) {
        app->wait(17ms);
        const DisplayObject& shown = view->presented();
        if (&shown != skipped.get() && shown.isShown()) {
            nextSeen = true;
            const Rect button = ExpView::drawnBounds(*view->soundTool);
            EXPECT_FALSE(ExpView::drawnBounds(shown).intersects(button))
                << "the next trap passes under the speech button after " << waited.count() << " s";
        }
        if (!skipped->isShown() || skipped->alpha < 0.05) continue;
        EXPECT_FALSE(ExpView::drawnBounds(*skipped).intersects(ExpView::drawnBounds(karen)))
            << "the skipped trap passes through Karen after " << waited.count() << " s";
    }
    EXPECT_TRUE(nextSeen) << "no trap came after the skip";
    EXPECT_LT(skipped->alpha, 0.05) << "the skipped trap is still in sight";
    restsClear();
}

// Named, the animal runs off whole: never faded over the trees, it leaves the screen within a second and a half, and
// passes above the speech button, not under it.
TEST_P(ForestAnimalsExpTest, ANamedAnimalRunsOffOutOfTheScene) {
    startGame(launch({.machine = {.edition = "english", .size = GetParam()}}), "forestAnimals", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty() && view->soundTool->takesTaps(); }, 6s));
    const Ref<DisplayObject> freed(const_cast<DisplayObject&>(view->presented()));
    const DisplayObject& animal = dynamic_cast<const Sprite&>(*freed).child("animal");
    const Rect button = ExpView::drawnBounds(*view->soundTool);
    play(*app, Skill::perfect, 10s, true);
    const Rect screen{0, 0, 1.0 * stage().size().width, 1.0 * stage().size().height};
    bool gone = false;
    for (Seconds waited = 0s; waited < 1500ms && !gone; waited += 17ms) {
        app->wait(17ms);
        const Rect drawn = ExpView::drawnBounds(animal);
        gone = drawn.isEmpty() || !drawn.intersects(screen);
        if (gone) break;
        double opacity = 1;
        for (const DisplayObject* at = &animal; at; at = at->parent()) opacity *= at->alpha;
        EXPECT_GT(opacity, 0.95) << "faded in sight after " << waited.count() << " s";
        EXPECT_FALSE(drawn.intersects(button)) << "under the speech button after " << waited.count() << " s";
    }
    EXPECT_TRUE(gone) << "still in sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, ForestAnimalsExpTest,
                         testing::Values(Size{1024, 768}, Size{1334, 750}, Size{2436, 1125}),
                         [](const testing::TestParamInfo<Size>& screen) {
                             return std::to_string(screen.param.width) + "x" + std::to_string(screen.param.height);
                         });

}  // namespace
}  // namespace kz
