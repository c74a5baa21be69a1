/*
 * btnActivate registers for notifications and then dismisses, while btnClose dismisses without
 * registering and so leaves the device's own question unasked.
 */
#include "app/view/popups/PopUpActivationPushNotifications.h"

#include "app/controller/LocalNotificationsController.h"
#include "app/utils/global.h"

namespace kz {

PopUpActivationPushNotifications::PopUpActivationPushNotifications() : APopUp("PushActivationPopUp") {
    setHeading(global::getText("PopUps.pushNotif_title"), global::getText("PopUps.pushNotif_text"));
    ui->child("btnActivate").on(Event::click).add(this, [this] {
        LocalNotificationsController::registerForNotifications();
        dismiss();
    });
    dismissOn("btnClose");
}

}  // namespace kz
