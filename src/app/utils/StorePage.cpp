/*
 * Builds the store page for the device's platform and opens it in the browser, with a dialog when
 * that fails. openForRating tries the page inside the app first and falls back to open.
 */
#include "app/utils/StorePage.h"

#include "app/KivoCredentials.h"
#include "app/extensions/Modal_proxy.h"
#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"

namespace kz::StorePage {

void open(const std::string& editionId, const std::string& appStoreQuery) {
    const bool android = Constants::isAndroid();
    const std::string page =
        android ? KivoCredentials::googlePlayPage(editionId) : KivoCredentials::appStorePage(editionId);
    const std::string query = android || appStoreQuery.empty() ? "" : "?" + appStoreQuery;
    // The page is tested before the query is added, since a query alone would no longer be empty.
    if (!page.empty() && platform().device->openWebPage(page + query)) return;
    Modal_proxy::showModalConfirmationDialog("", global::getText("PopUps.storeUnavailable"), "OK");
}

void openForRating() {
    const std::string id = Constants::KIVO_ZAM_SPANISH  ? KivoCredentials::KZSpanishAppID()
                           : Constants::KIVO_ZAM_FRENCH ? KivoCredentials::KZFrenchAppID()
                                                        : KivoCredentials::KZEnglishAppID();
    // Android, an empty id or a refusal by the device all lead on to the browser.
    if (!Constants::isAndroid() && !id.empty() && platform().device->showStorePage(id)) return;
    open(Constants::APP_ID, "ls=1&mt=8&action=write-review");
}

}  // namespace kz::StorePage
