#include <gtest/gtest.h>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class InsectsExpTest : public AppTest {};

// The speech button comes back after a skip only once the next drawing is whole on the easel.
TEST_F(InsectsExpTest, TheSpeechButtonWaitsForTheWholeDrawing) {
    startGame(launch({.machine = {.edition = "english"}}), "insects", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const MovieClip& drawing = view->ui->child("drawing");
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s));
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    ASSERT_TRUE(app->waitUntil([&] { return view->soundTool->takesTaps(); }, 3s));
    EXPECT_EQ(drawing.alpha, 1);
}

}  // namespace
}  // namespace kz
