#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

// The newest snowman of the scene, or none.
Ref<MovieClip> newestSnowman(const MovieClip& decor) {
    Ref<MovieClip> newest;
    for (const auto& child : decor.children()) {
        auto* clip = dynamic_cast<MovieClip*>(child.get());
        if (clip && clip->clipName() == "winterClothes_exp_snowman") newest = Ref<MovieClip>(clip);
    }
    return newest;
}

// Skipped, a snowman melts away where it stands, instead of sliding on past the speech button on the narrowest screen,
// and it is gone before the next one reaches it.
TEST(WinterClothesExpTest, ASkippedSnowmanMeltsWhereItStandsBeforeTheNextComes) {
    Driver app({.machine = {.edition = "english", .size = Size{1024, 768}}});
    startGame(app, "winterClothes", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    ASSERT_TRUE(app.waitUntil([&] { return !view->target().empty(); }));
    app.wait(800ms);
    const Ref<MovieClip> skipped = newestSnowman(*view->ui);
    ASSERT_TRUE(skipped);
    const Point stands = skipped->position();
    ASSERT_TRUE(app.waitUntil([&] { return view->target().empty(); }, 25s)) << "no skip";
    for (int step = 0; skipped->parent() && step < 60; ++step) {
        EXPECT_EQ(skipped->position(), stands);
        const Ref<MovieClip> next = newestSnowman(*view->ui);
        if (next != skipped && skipped->alpha > 0.05) {
            EXPECT_FALSE(next->stageBounds().intersects(skipped->stageBounds())) << "the next one runs into it";
        }
        app.wait(50ms);
    }
    EXPECT_FALSE(skipped->parent());
    EXPECT_TRUE(app.waitUntil([&] { return !view->target().empty(); }, 3s));
    EXPECT_TRUE(app.errorTexts().empty()) << app.errorTexts();
}

}  // namespace
}  // namespace kz
