/*
 * Offers the store page and, unless the update is forced, a way to close.
 */
#include "app/view/popups/PopUpUpdate.h"

#include "app/model/constants/Constants.h"
#include "app/utils/StorePage.h"
#include "app/utils/global.h"

namespace kz {

PopUpUpdate::PopUpUpdate(bool forceUpdate) : APopUp("UpdatePopUp") {
    setHeading(global::getText("PopUps.update_title"),
               global::getText(forceUpdate ? "PopUps.update_text02" : "PopUps.update_text01"));
    // Does not dismiss, so a forced update still blocks the app when the parent returns from the
    // store.
    ui->child("btnUpdate").on(Event::click).add(this, [] { StorePage::open(Constants::APP_ID); });
    ui->child("btnClose").visible = !forceUpdate;
    forceUpdate ? ignoreBackKey() : dismissOn("btnClose");
}

}  // namespace kz
