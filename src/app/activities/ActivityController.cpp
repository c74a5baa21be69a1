/*
 * Takes one game from countdown through play to the score screen and disposal by listening to its
 * view and model. The countdown's start deals the first item, its end starts the stopwatch, and
 * the stopwatch's end brings the scores. Listeners owned by `framework` last until dispose(),
 * while those owned by the controller itself end in finish(), which the score screen and disposal
 * both call.
 */
#include "app/activities/ActivityController.h"

#include <utility>

#include "app/controller/KivoSREngineManager.h"
#include "app/model/account/AccountManager.h"
#include "app/sound/SoundManager.h"
#include "runtime/core/Runtime.h"

namespace kz {

void ActivityController::initActivity(const Ref<ActivityView>& view, const Ref<ActivityModel>& model) {
    aview = view;
    amodel = model;
    // Owned by `framework`, so it is in place during the countdown too.
    Runtime::current().deactivated.add(&framework, [this] { pauseInBackground(); });
    aview->isListeningGame ? SoundManager::loadCompActivityVoices() : SoundManager::loadExpActivityVoices();
    // First, so that a word set during the countdown belongs to this game and not to the last.
    AccountManager::launchActivity();
    amodel->init();
    aview->countdownStarted.addOnce(&framework, [this] { dealFirstItems(); });
    aview->readyToStartShowingItem.addOnce(&framework, [this] { startActivity(); });
    aview->replayClicked.addOnce(&framework, [this] { restartActivity.dispatch(); });
    aview->quitValidated.addOnce(&framework, [this] {
        exitActivity.dispatch();
        dispose();
    });
    // If the app is inactive by now, the listener above has missed the change.
    if (!Runtime::current().isActive()) pauseInBackground();
}

void ActivityController::dealFirstItems() {
    if (std::exchange(dealt, true)) return;
    // Before the item is dealt, so that the timers it arms stay stopped until startPlay().
    amodel->awaitPlay();
    startDisplayingItems();
}

void ActivityController::startActivity() {
    dealFirstItems();
    amodel->startPlay();
    amodel->onStopWatchTick.add(aview.get(), &ActivityView::updateStopWatch);
    amodel->onStopWatchEnded.addOnce(this, &ActivityController::showScores);
    amodel->openBubble.add(this, [this](const std::string& item) { aview->hintDue(item); });
    aview->stopTimers.add(amodel.get(), &ActivityModel::stopTimers);
    aview->quitClicked.add(this, &ActivityController::pause);
    aview->quitCanceled.add(this, &ActivityController::resume);
    // After startPlay(): while the model waits for play, arm() leaves a timer stopped, and
    // startPlay() starts the item timers but not the stopwatch.
    amodel->startStopWatch();
    // After the game's own listeners, so that it reacts to an answer before the shared feedback does.
    amodel->onGoodAnswer.add(this, [this] { aview->onGoodAnswer(aview->presented()); });
    amodel->onWrongAnswer.add(this, [this] { aview->onWrongAnswer(aview->presented()); });
}

void ActivityController::pauseInBackground() {
    // A game that the quit pop-up or the word book has paused is theirs to resume.
    if (isPaused || finished) return;
    pause();
    // Set after pause(), which clears it. If the quit question calls pause() meanwhile, it is
    // cleared again and the game stays paused when the app returns.
    resumesWithApp = true;
    Runtime::current().activated.addOnce(&framework, [this] {
        if (resumesWithApp) resume();
    });
}

void ActivityController::pause() {
    resumesWithApp = false;
    if (std::exchange(isPaused, true)) return;
    amodel->pause();
    SoundManager::pause("ambiance");
    aview->pause();
    KivoSREngineManager::pause();
}

void ActivityController::resume() {
    if (!std::exchange(isPaused, false) || finished) return;
    amodel->resume();
    SoundManager::resume("ambiance");
    aview->resume();
    KivoSREngineManager::resume();
}

void ActivityController::finish() {
    if (isClosed()) return;
    close();
    amodel->superFinish();
    aview->superFinish();
}

void ActivityController::showScores() {
    finish();
    finished = true;
    aview->showScores();
    AccountManager::finishActivity();
}

void ActivityController::dispose() {
    if (framework.isClosed()) return;
    // The closed owner also marks the game as disposed, so a second call returns above.
    framework.close();
    finish();
    aview->isListeningGame ? SoundManager::disposeCompActivityVoices() : SoundManager::disposeExpActivityVoices();
    aview->superDispose();
}

}  // namespace kz
