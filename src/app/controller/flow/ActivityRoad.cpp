/*
 * Takes a chosen game from the menu to its end. The choice is stored, the activity library is
 * awaited, a speaking game also passes the microphone gate, and the instructions lead on to
 * launchActivity. The running game hides the menus until exitActivity shows them again. Theme,
 * type and level are shared through AccountManager, so they must be set before the later steps
 * read them.
 */
#include "app/activities/ActivityController.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/controller/MainController.h"
#include "app/model/SRResultErrorMatrix.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/view/MainView.h"

namespace kz {

using namespace AccountManager;

namespace {

bool isSpeakingGame() {
    return currentActivityType == ActivityType::expression;
}

}  // namespace

void MainController::loadActivityAssets(const std::string& type, int level) {
    currentActivityType = type;
    currentActivityLevel = level;
    withActivityLibrary([this] { launchActivityInstructions(); });
}

// Runs next at once if the library is loaded, otherwise when it arrives. An earlier wait is
// dropped first, so that only the latest request goes on.
void MainController::withActivityLibrary(const std::function<void()>& next) {
    if (SWFAssetsManager::activitySWFLoadingComplete) return next();
    libraryWait.cancelAll();
    SWFAssetsManager::activitySWFLoadingCompleted.addOnce(&libraryWait, next);
    SWFAssetsManager::activitySWFLoadingFailed.addOnce(&libraryWait, [this](const std::string& reason) {
        showThemeSelection();
        reportLoadFailure(reason);
    });
    SWFAssetsManager::loadActivitySWF();
}

void MainController::launchActivityInstructions() {
    if (!isSpeakingGame()) return showActivityInstructions();
    const auto authorized = [this] {
        // A refusal that was put right afterwards has been through the menu, which drops the library.
        withActivityLibrary([this] {
            if (!Constants::isAndroid()) KivoSREngineManager::startSRLoop(currentThemeSelected, currentActivityLevel);
            showActivityInstructions();
        });
    };
    passMicrophoneGate("Activity", authorized, [this] { showActivitySelection(); });
}

void MainController::launchActivity() {
    currentActivity = ActivityController::getActivityController(currentThemeSelected, currentActivityType);
    currentActivity->exitActivity.addOnce(this, &MainController::exitActivity);
    // A restart builds a whole new controller through launchActivity, which also connects these
    // signals again; the old one is disposed of while currentActivity still points to it.
    currentActivity->restartActivity.addOnce(this, [this] {
        currentActivity->dispose();
        launchActivity();
    });
    const Ref<ActivityView> view = mainView->addGame(currentActivity->aview);
    view->kivoBookBtnClicked.add(this, &MainController::openKivoBook);
    view->rewardsClicked.add(this, [this] { openMyKivoSpace(); });
    // The game covers the screen, and the menus' background need not be painted under it.
    mainView->interfaceStage->visible = false;
    if (!isSpeakingGame()) return;

    SRResultErrorMatrix::initWrongRecognitionMatrix();
    KivoSREngineManager::SRLoopFailed.addOnce(view.get(), [game = view.get()] { game->quitValidated.dispatch(); });
}

void MainController::exitActivity() {
    if (isSpeakingGame()) {
        SRResultErrorMatrix::syncWrongRecognitionMatrix(currentThemeSelected + "-" +
                                                        std::to_string(currentActivityLevel));
    }
    // currentActivity is emptied before the view leaves the stage, so handlers that run during the
    // removal, or later in the menu, find no game to resume.
    std::exchange(currentActivity, nullptr)->aview->removeFromParent();
    mainView->interfaceStage->visible = true;
    showActivitySelection();
}

}  // namespace kz
