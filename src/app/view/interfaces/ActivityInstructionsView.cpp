/*
 * Shows the instruction video for the current theme, activity type and level in an overlay that
 * MainView holds, then asks for the game. Building waits until the view is on the stage, where
 * init adds the decor and opens the overlay. Whether the overlay reports a close or the end of the
 * video, closeInstructions runs: it dispatches launchActivityClicked first and disposes
 * afterwards, which takes the overlay away.
 */
#include "app/view/interfaces/ActivityInstructionsView.h"

#include "app/assets/SWFAssetsManager.h"
#include "app/assets/ThemeFile.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/sprites/InstructionsVideoContainer.h"
#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/MainView.h"
#include "runtime/core/Runtime.h"

namespace kz {

using namespace AccountManager;

namespace {

constexpr Seconds skipDelay = 100ms;

// A debug build reads from the remoteassets folder. Otherwise a theme that is not included comes
// from the cache, and an included one from the application's own folder.
File videoOfCurrentActivity() {
    const ThemeFile video = ThemeFile::video(currentThemeSelected, currentActivityType, currentActivityLevel);
    if (Constants::isDebugBuild()) return File::application(Constants::APP_ID + "/remoteassets/videos/" + video.name());
    if (!SWFAssetsManager::areThemeAssetsIncluded(currentThemeSelected)) return video.cached();
    return File::application(Constants::APP_ID + "/localAssets/includedAssets/videos/" + video.name());
}

}  // namespace

ActivityInstructionsView::ActivityInstructionsView() {
    if (Constants::isDebugBuild() && !Constants::SHOW_INSTRUCTIONS) {
        // Dispatching straight from the constructor would reach nobody, as the creator has not yet
        // been able to connect to launchActivityClicked.
        after(skipDelay, [this] { closeInstructions(); });
    } else {
        on(Event::addedToStage).addOnce(this, &ActivityInstructionsView::init);
    }
}

void ActivityInstructionsView::init() {
    addChild(global::getMCInterface("iPhoneXBG"));
    const auto decor = SWFAssetsManager::getAsset(currentThemeSelected + "_" + currentActivityType + "_decor");
    decor->x += ResolutionTools::posX(Constants::IPHONEX_FORMAT_GAP);
    addChild(decor);
    hideStageForStageVideoInstructions(videoOfCurrentActivity());
}

void ActivityInstructionsView::hideStageForStageVideoInstructions(const File& video) {
    const auto overlay = MainView::instance().addVideoInstructionView("VideoMaskHD", true);
    overlay->onClose.add(this, &ActivityInstructionsView::closeInstructions);
    overlay->onDone.add(this, &ActivityInstructionsView::closeInstructions);
    if (Constants::STAGE_VIDEO_AVAILABLE) overlay->startVideo(video.url());
}

void ActivityInstructionsView::closeInstructions() {
    // The game is built behind the frozen picture. If that fails, the picture must still go.
    Runtime::current().guarded([this] { launchActivityClicked.dispatch(); });
    dispose();
}

void ActivityInstructionsView::onDispose() {
    // Also runs when the instructions were skipped and no overlay was added.
    MainView::instance().removeVideoInstructionView();
}

}  // namespace kz
