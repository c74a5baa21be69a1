/*
 * Logs the launch, quiets the theme music and puts the instructions on the screen; the game itself
 * starts from there, when launchActivityClicked calls launchActivity. Theme, type and level are
 * read from AccountManager, so loadActivityAssets must have stored them by now.
 */
#include "app/controller/MainController.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Debugger.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/ActivityInstructionsView.h"

namespace kz {

void MainController::showActivityInstructions() {
    using namespace AccountManager;
    AnalyticsManager::logEvent("Activity: launched " + currentThemeSelected + "-" + currentActivityType);
    SoundManager::pause(SoundManager::themeSound);
    Debugger::log("Launch activity: " + currentThemeSelected + " " + currentActivityType + " " +
                  std::to_string(currentActivityLevel));

    AnalyticsManager::logEvent("Activity Instructions");
    const auto instructions = make<ActivityInstructionsView>();
    instructions->launchActivityClicked.addOnce(this, &MainController::launchActivity);
    mainView->addInterface(instructions);
}

}  // namespace kz
