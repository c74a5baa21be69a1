/*
 * Fills the promotion's slots with the editions that are not running, and logs that it was shown.
 * A download button leads to offer(), which puts the parental gate on top and opens the store page
 * once access is granted.
 */
#include "app/view/popups/PopUpCrossPromo.h"

#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/StorePage.h"
#include "app/utils/global.h"
#include "app/view/popups/PopUpParentalGate.h"

namespace kz {

PopUpCrossPromo::PopUpCrossPromo() : APopUp("CrossPromoPopUpUI") {
    ui->gotoAndStop(Constants::APP_ID);
    setHeading(global::getText("PopUps.crossPromo_title"), global::getText("PopUps.crossPromo_text"));
    // `offered` counts the editions shown, not those looped over. In KivoZamSpanish, English gets
    // slot 1 and French slot 2, with no gap.
    for (int offered = 0; const std::string edition : {"KivoZamEnglish", "KivoZamSpanish", "KivoZamFrench"}) {
        if (edition == Constants::APP_ID) continue;
        const std::string number = std::to_string(++offered);
        ui->child("insert" + number).gotoAndStop(Constants::I18NLANGUAGE);
        // The edition is captured by value, because the loop variable is gone when the click
        // comes.
        ui->child("btnDownload" + number).on(Event::click).add(this, [this, edition] { offer(edition); });
    }
    dismissOn("btnClose");
    AnalyticsManager::logEvent("Pop Up: Cross Promo");
}

void PopUpCrossPromo::offer(const std::string& editionId) {
    AnalyticsManager::logEvent("Pop Up - Cross Promo: clicked download or discover");
    add<PopUpParentalGate>()->authorizationGranted.addOnce(this, [editionId] { StorePage::open(editionId); });
}

}  // namespace kz
