#include <gtest/gtest.h>

#include "app/activities/ActivityController.h"
#include "app/activities/speaking/ExpView.h"
#include "players/Players.h"
#include "support/AppTest.h"

namespace kz {
namespace {

class ClassroomExpTest : public AppTest {};

// After a skip the next thing comes to a room that is itself again: the lamp is on and Emily is no longer sorry when
// it shows on the desk, and the speech button waits for it.
TEST_F(ClassroomExpTest, TheNextThingAfterASkipWaitsForTheLampToComeOn) {
    startGame(launch({.machine = {.edition = "english"}}), "classroom", "exp", 1);
    const auto view = runningGame()->aview.as<ExpView>();
    ASSERT_TRUE(view);
    const MovieClip& asked = view->ui->child("asked");
    ASSERT_TRUE(app->waitUntil([&] { return view->target().empty(); }, 25s));
    ASSERT_TRUE(app->waitUntil([&] { return !view->target().empty(); }, 5s));
    const MovieClip& lamp = view->ui->child("lamp");
    bool heardInTheDark = false;
    ASSERT_TRUE(app->waitUntil(
        [&] {
            heardInTheDark = heardInTheDark || (view->soundTool->takesTaps() && lamp.currentLabel() == "off");
            return asked.alpha > 0;
        },
        3s));
    EXPECT_EQ(lamp.currentLabel(), "on");
    EXPECT_NE(view->ui->child("character").currentLabel(), "wrongAnswer");
    EXPECT_FALSE(heardInTheDark) << "the speech button came back with the lamp still out";
}

}  // namespace
}  // namespace kz
