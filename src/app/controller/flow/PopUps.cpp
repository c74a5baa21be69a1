// The pop-ups that the flow itself opens: over home, and when the microphone is refused.

#include "app/activities/ActivityController.h"
#include "app/controller/LocalNotificationsController.h"
#include "app/controller/MainController.h"
#include "app/controller/ViewCallback.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "app/view/MainView.h"
#include "app/view/popups/PopUpActivationPushNotifications.h"
#include "app/view/popups/PopUpParentAccountLogin.h"
#include "app/view/popups/PopUpReminderParentAccount.h"
#include "app/view/popups/PopUpUnauthorizedMic.h"
#include "app/view/popups/PopUpUnauthorizedMicAndroid.h"
#include "app/view/popups/PopUpUpdate.h"

namespace kz {

// Opens at most one pop-up over home, the first whose condition holds: notifications in a first
// session, then an update, then the parent account.
void MainController::showLaunchPopUps() {
    constexpr int sessionsBetweenReminders = 3;
    if (Constants::FIRST_SESSION && !Constants::isAndroid() && !LocalNotificationsController::authorizationAsked) {
        mainView->addInterface(make<PopUpActivationPushNotifications>());
        LocalNotificationsController::authorizationAsked = true;
    } else if (Constants::UPDATE_AVAILABLE) {
        mainView->addInterface(make<PopUpUpdate>(Constants::MANDATORY_UPDATE));
    } else if (!UserData::loggedIn && UserData::sessionCounter % sessionsBetweenReminders == 0 &&
               !PopUpReminderParentAccount::popUpHasBeenSeen) {
        // A parent who logged out has an account already, and is offered to log in to it again.
        if (UserData::email.empty()) {
            mainView->addInterface(make<PopUpReminderParentAccount>());
        } else {
            // The login pop-up is a different class from the one that owns this flag, so the flag
            // is set here to keep home from opening it again.
            PopUpReminderParentAccount::popUpHasBeenSeen = true;
            mainView->addInterface(make<PopUpParentAccountLogin>("PopUps.reminderParentAccount_loggedOut_text"));
        }
    }
}

// Shows the refusal of the microphone and pauses a running game until the pop-up leaves the stage.
// On Android the pop-up also reports back to the step of the microphone check; elsewhere the step
// is not touched here.
void MainController::showMicNotAuthorizedPopUp(const std::string& label, bool explain, ViewCallback& step) {
    Ref<APopUp> popUp;
    if (Constants::isAndroid()) {
        Debugger::log("showMicNotAuthorizedPopUp " + label + " explain:" + (explain ? "true" : "false"));
        // The Ref keeps the step alive for as long as the pop-up holds this callback.
        const auto done = [waiting = Ref<ViewCallback>(step)] { waiting->onDone.dispatch(); };
        popUp = mainView->gameStage->add<PopUpUnauthorizedMicAndroid>(label, explain, done);
    } else {
        Debugger::log("showMicNotAuthorizedPopUp " + label + " not android");
        popUp = mainView->gameStage->add<PopUpUnauthorizedMic>();
    }
    if (!currentActivity) return;

    // The child's time must not run out while a parent reads.
    currentActivity->pause();
    popUp->on(Event::removedFromStage).addOnce(this, [this] {
        // Checked again, because the game may have ended while the pop-up was open.
        if (currentActivity) currentActivity->resume();
    });
}

}  // namespace kz
