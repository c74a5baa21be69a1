/*
 * Shows the choice of videos and hands it to a new VideoQuizController, which lives until the
 * child goes back or a parent asks for the parents' area.
 */
#include "app/controller/MainController.h"
#include "app/controller/VideoQuizController.h"
#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/view/MainView.h"
#include "app/view/quiz/VideoQuizSelectionView.h"

namespace kz {

void MainController::showVideoQuizSelection() {
    AnalyticsManager::logEvent("Video Selection");
    const auto selection = mainView->addInterface(make<VideoQuizSelectionView>());
    videoquiz = make<VideoQuizController>(mainView);
    videoquiz->init(selection);

    selection->backClicked.addOnce(this, [this] {
        // The member is emptied before the controller is disposed of, so nothing reached from
        // superDispose finds the old quiz through videoquiz.
        std::exchange(videoquiz, nullptr)->superDispose();
        showSectionSelection();
    });
    selection->parentsAreaRequested.addOnce(this, [this] {
        std::exchange(videoquiz, nullptr)->superDispose();
        AccountManager::stopUsingAccount();
        showParentsAreaPortrait();
    });
}

}  // namespace kz
