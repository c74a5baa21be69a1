// The two ways to practise a theme's words outside its games: the flash cards and the word book.

#include "app/activities/ActivityController.h"
#include "app/controller/MainController.h"
#include "app/controller/MicrophoneManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/sound/SoundManager.h"
#include "app/view/MainView.h"
#include "app/view/interfaces/FlashCardView.h"
#include "app/view/interfaces/KivoBookView.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {

using SoundManager::themeSound;

void MainController::openFlashcard() {
    const auto cards = mainView->addGame(make<FlashCardView>());
    SoundManager::pause(themeSound);
    cards->backSignal.addOnce(this, [] {
        if (!soundLibrary().isPaused(themeSound)) return;
        SoundManager::resume(themeSound);
        soundLibrary().setVolume(themeSound, 0);
        SoundManager::fadeTo(themeSound, SoundManager::themeVolume, 3s);
    });
}

void MainController::openKivoBook() {
    passMicrophoneGate(
        "KivoBook", [this] { showKivoBook(); },
        [this] {
            // A game stays where it is: the menu would unload its library.
            if (!currentActivity) showActivitySelection();
        });
}

void MainController::showKivoBook() {
    SoundManager::pause(themeSound);
    if (currentActivity) {
        currentActivity->aview->resumeAmbiance();
        currentActivity->pause();
        currentActivity->aview->showBarButtons(false);
    }
    AnalyticsManager::logEvent("Kivobook");
    // One that is still sliding away goes first.
    mainView->removeViews<KivoBookView>();
    mainView->addGame(make<KivoBookView>())->kivoBookClosed.addOnce(this, &MainController::closeKivoBook);
    startRecognition(bookWait, AccountManager::currentThemeSelected, 1, 600ms);
}

void MainController::closeKivoBook() {
    using namespace AccountManager;
    bookWait.cancelAll();
    if (currentActivity && !currentActivity->finished && currentActivityType == ActivityType::expression) {
        // At the book's level no sentence is heard.
        KivoSREngineManager::startSRLoop(currentThemeSelected, currentActivityLevel);
    } else {
        KivoSREngineManager::stopSRLoop();
        MicrophoneManager::stopMicrophone();
    }
    if (currentActivity) currentActivity->aview->showBarButtons(true);
    currentActivity ? currentActivity->resume() : SoundManager::resume(themeSound);
}

}  // namespace kz
