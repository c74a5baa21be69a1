// The way into the pet area, and back to the screen that it was opened from.

#include "app/activities/ActivityController.h"
#include "app/assets/SWFAssetsManager.h"
#include "app/controller/KivoSREngineManager.h"
#include "app/controller/MainController.h"
#include "app/controller/MyKivoSpaceController.h"
#include "app/model/account/AccountManager.h"
#include "app/sound/SoundManager.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/MyKivoSpaceView.h"

namespace kz {

// Opens the pet area once the microphone gate lets the child through and its library is loaded; a
// refusal or a failed load goes back through closeMyKivoSpace. The origin is captured by value,
// because the callbacks can run after this call has returned.
void MainController::openMyKivoSpace(const std::string& origin) {
    if (currentActivity) currentActivity->aview->visible = false;
    const auto authorized = [this, origin] {
        if (SWFAssetsManager::myKivoSpaceSWFLoadingComplete) return showMyKivoSpace(origin);
        // The wait is shared with the activity library, so going to the pet area gives up a game
        // launch that is still pending.
        libraryWait.cancelAll();
        SWFAssetsManager::myKivoSpaceSWFLoadingCompleted.addOnce(&libraryWait, [this, origin] {
            libraryWait.cancelAll();
            showMyKivoSpace(origin);
        });
        SWFAssetsManager::myKivoSpaceSWFLoadingFailed.addOnce(&libraryWait, [this, origin](const std::string& reason) {
            libraryWait.cancelAll();
            closeMyKivoSpace(origin);
            reportLoadFailure(reason);
        });
        SWFAssetsManager::loadMyKivoSpaceSWF();
    };
    passMicrophoneGate("KivoSpace", authorized, [this, origin] { closeMyKivoSpace(origin); });
}

void MainController::showMyKivoSpace(const std::string& origin) {
    // A permission given in the device's settings can arrive long after it was asked for.
    if (!AccountManager::currentAccountSelected || petVisit) return;
    // Hidden again, because a refusal has already made the game visible if the permission arrives
    // only afterwards.
    if (currentActivity) currentActivity->aview->visible = false;
    SoundManager::pause(SoundManager::themeSound);

    petVisit = make<MyKivoSpaceController>();
    petVisit->myKivoSpaceClosed.addOnce(this, [this, origin] {
        // Cleared first, or the check at the top of showMyKivoSpace would turn away the next
        // visit.
        petVisit = nullptr;
        closeMyKivoSpace(origin);
    });
    const Ref<MyKivoSpaceView> view = mainView->addGame(petVisit->view());
    mainView->interfaceStage->visible = false;
    KivoSREngineManager::SRLoopFailed.addOnce(view.get(), [shown = view.get()] { shown->onQuitClicked.dispatch(); });
    startRecognition(*view, AccountManager::currentMyKivoThemeSelected, 1, 600ms);
}

void MainController::closeMyKivoSpace(const std::string& origin) {
    // A game that was left for the pet area simply reappears; the menus stay hidden and the theme
    // music stays paused.
    if (currentActivity) {
        currentActivity->aview->visible = true;
        return;
    }
    mainView->interfaceStage->visible = true;
    SoundManager::resume(SoundManager::themeSound);
    // The menu is built anew from its name. With another origin, the menus just become visible as
    // they were left.
    if (origin == "themeSelection") showThemeSelection();
    if (origin == "activitySelection") showActivitySelection();
    if (origin == "sectionSelection") showSectionSelection();
}

}  // namespace kz
