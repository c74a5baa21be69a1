/*
 * Shows the instruction video before a game and checks that the game is launched exactly once,
 * however the video ends. SetUp opens a theme and loads its activity; each test then prepares the
 * cached video file and calls show(), which counts the launch signals.
 */
#include "app/view/interfaces/ActivityInstructionsView.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/assets/ThemeFile.h"
#include "app/model/account/AccountManager.h"
#include "app/view/MainView.h"
#include "runtime/sound/SoundLibrary.h"
#include "support/AppTest.h"
#include "support/SampleMedia.h"

namespace kz {
namespace {

class ActivityInstructionsViewTest : public AppTest, public Owner {
protected:
    void SetUp() override {
        openPlace(launch({.machine = {.edition = "english"}}), "activities", "fruits");
        AccountManager::currentActivityType = "comp";
        AccountManager::currentActivityLevel = 2;
        SWFAssetsManager::loadActivitySWF();
        // The load may go on after the call returns, so the tests wait for it to complete.
        ASSERT_TRUE(app->waitUntil([] { return SWFAssetsManager::activitySWFLoadingComplete; }));
    }

    // Theme, type and level match those chosen in SetUp, so this is the file that belongs to the
    // opened activity.
    static File video() { return ThemeFile::video("fruits", "comp", 2).cached(); }

    void show() {
        launches = 0;
        const auto view = make<ActivityInstructionsView>();
        view->launchActivityClicked.add(this, [this] { ++launches; });
        MainView::instance().addInterface(view);
        app->wait(500ms);
    }

    bool showsRedAtCenter() {
        const Pixels shot = app->machine().screenshot();
        // Only the top two bits of each channel count, so the shades that video coding brings
        // still pass: 0xE01020 is masked to 0xC00000. Halving the height before multiplying keeps
        // the index on a whole row.
        return (shot.argb[shot.size.height / 2 * shot.size.width + shot.size.width / 2] & 0xC0C0C0) == 0xC00000;
    }

    // A launch must also undo what the video changed: the main view is visible, the sound is back
    // and the video plane is empty.
    void expectLaunchedOnce() {
        EXPECT_EQ(launches, 1);
        EXPECT_TRUE(MainView::instance().visible);
        EXPECT_EQ(SoundLibrary::masterVolume(), 1);
        EXPECT_EQ(stage().videoPlane().numChildren(), 0);
    }

    int launches = 0;
};

TEST_F(ActivityInstructionsViewTest, PlaysInItsWindowUntilTheEndOrTheCloseButton) {
    video().write(sampleVideo());
    show();
    EXPECT_EQ(Driver::screen(), "ActivityInstructionsView");
    EXPECT_TRUE(showsRedAtCenter());
    EXPECT_EQ(SoundLibrary::masterVolume(), 0);
    app->wait(3s);
    EXPECT_EQ(launches, 0);
    app->wait(1s);
    expectLaunchedOnce();

    show();
    app->window().resize({2668, 1500});
    app->wait(100ms);
    EXPECT_TRUE(showsRedAtCenter());
    app->tap("videoInstructionsLayer.btnClose");
    expectLaunchedOnce();
    // This runs past the point where the closed video would have ended, which must not launch a
    // second time.
    app->wait(5s);
    expectLaunchedOnce();
}

TEST_F(ActivityInstructionsViewTest, AMissingOrDamagedVideoStartsTheGameAtOnce) {
    video().write("not a video");
    show();
    expectLaunchedOnce();
    video().remove();
    show();
    expectLaunchedOnce();
}

}  // namespace
}  // namespace kz
