#include "support/PortraitTest.h"

namespace kz {
namespace {

using PlacesTest = PortraitTest;

// iOS has no back key, so the way on from a form or a question left open is one of its own buttons.
TEST_F(PlacesTest, LeavesAProfileBeingChangedOnIos) {
    launchWithProfiles(1, {.machine = {.os = Os::ios}});
    openPlace(*app, "profiles");
    for (const char* button : {"btnEdit", "0.btnEdit", "btnNext"}) app->tap(button);
    openPlace(*app, "themes");
    EXPECT_EQ(AccountManager::getAccount("0")->username, "Kid 0");
}

TEST_F(PlacesTest, WaitsForTheCoverThatIosPutsUpOnTheReturnFromTheBackground) {
    launchWithProfiles(2, {.machine = {.os = Os::ios}});
    openPlace(*app, "profiles");
    app->tap("btnDeleteMode");
    app->setActive(false);
    app->setActive(true);
    openPlace(*app, "sections");
}

TEST_F(PlacesTest, LeavesAParentsQuestionOnIos) {
    launchOnPhone({.machine = {.os = Os::ios}});
    openPlace(*app, "parents");
    for (int drags = 0; drags < 8 && middleOf("account_deleteData_btn").y > 1000; ++drags) {
        app->drag({20, 900}, {20, 500});
        app->wait(1s);
    }
    press("account_deleteData_btn");
    ASSERT_TRUE(isShown("btn_cancel"));
    openPlace(*app, "themes");
}

}  // namespace
}  // namespace kz
