/*
 * Fills the pop-up with a title, a text and one button, which starts the account form as a form
 * pop-up in the system that shows this notice.
 */
#include "app/view/appupdateviews/PopupAppUpdate.h"

#include "app/kzlayout/core/popups/PopupSystem.h"
#include "app/utils/global.h"
#include "app/view/onboarding/CreateAccountScreen.h"

namespace kz {

void PopupAppUpdate::buildContent() {
    addMessage(global::getText("PopUps.appupdate_title"), global::getText("PopUps.appupdate_text"));
    const auto onContinue = [this] { popups().startPopup<CreateAccountScreen>(PopupSystem::TYPE_FORM); };
    scrollContainer->addFormButton(FormButtonElement::STATE_BLUE, global::getText("PopUps.appupdate_btn"), onContinue)
        ->name = "btn_continue";
}

}  // namespace kz
