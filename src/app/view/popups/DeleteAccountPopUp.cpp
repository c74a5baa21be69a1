/*
 * Asks the question with the profile's name in it and reports a "Yes" through `confirmed`;
 * deleting is left to the listener.
 */
#include "app/view/popups/DeleteAccountPopUp.h"

#include "app/utils/global.h"
#include "runtime/core/Text.h"

namespace kz {

DeleteAccountPopUp::DeleteAccountPopUp(const std::string& profileName) : APopUp("DeleteAccountPopUp") {
    setHeading(global::getText("Account.accountSelection_popupDel_title"),
               Text::replaceFirst(global::getText("Account.accountSelection_popupDel_text"), "{name}", profileName));
    // Registered ahead of dismissOn, as the answer is to go out before the pop-up closes.
    ui->child("btnYes").on(Event::click).add(this, [this] { confirmed.dispatch(); });
    dismissOn("btnYes");
    dismissOn("btnNo");
}

}  // namespace kz
