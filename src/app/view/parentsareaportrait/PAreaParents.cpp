/*
 * Builds the account page and carries out what it offers: the e-mail opt-in, logging out,
 * restoring data by code and asking for deletion. The page depends on the network and on
 * UserData::loggedIn as they are when it is built, so a log-out or a network change reloads the
 * tab instead of altering it. A restoration is one request with a listener for each outcome, and
 * the one that is called ends it.
 */
#include "app/view/parentsareaportrait/PAreaParents.h"

#include "app/controller/NetworkController.h"
#include "app/kzlayout/core/navigator/KZLayoutNavigator.h"
#include "app/kzlayout/core/popups/PopupSystem.h"
#include "app/kzlayout/extensions/elements/BoxVerticalGroupElement.h"
#include "app/kzlayout/extensions/elements/CheckboxElement.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/DataFormat.h"
#include "app/view/onboarding/LoginScreen.h"
#include "app/view/parentsareaportrait/popups/PopupMessage.h"
#include "app/view/parentsareaportrait/popups/PopupWarningDataDelete.h"
#include "runtime/core/Text.h"

namespace kz {

void PAreaParents::buildContent() {
    // Offline, only a notice is built and the restoration fields stay unset. Nothing uses them
    // then, as the button that calls restoreData is not built either.
    if (!NetworkController::isAvailable()) return createNoNetworkText();
    AnalyticsManager::logEvent("Parents Area: Account");
    if (UserData::loggedIn) buildAccountBlock();
    buildRestorationBox();
    buildDeletionBox();
}

void PAreaParents::buildAccountBlock() {
    scrollContainer->addText(styles::contentTextFormat,
                             sectionText("account_text") + "<br><b>" + Text::escapeMarkup(UserData::email) + "</b>");

    const auto optinCheckbox = scrollContainer->addCheckbox(UserData::optin, sectionText("account_optin_text"));
    optinCheckbox->name = "optinCheckbox";
    optinCheckbox->margins.setTopBottom(20);
    // The choice is stored locally first and then sent; no answer is awaited here, and the box is
    // not set back.
    optinCheckbox->onChange.add(this, [optinCheckbox] {
        UserData::optin = optinCheckbox->isChecked();
        APIManager::getInstance().setEmailOptinStatus(UserData::email, UserData::optin);
    });

    addButton(*scrollContainer, FormButtonElement::STATE_DARKBLUE, "account_logOut_btn", [this] {
        // The log-out comes before the reload, because the new page is built from
        // UserData::loggedIn. It then lacks the account block, and the log-in form opens over it.
        UserData::logOutParentAccount();
        navigator().reload();
    });
}

void PAreaParents::buildRestorationBox() {
    BaseLayoutView& box = *scrollContainer->addBox()->view;
    addTitle(box, "account_restoreData_title");
    addParagraph(box, "account_restoreData_text", true);
    addTitle(box, "account_restoreData_title2");
    addButton(box, FormButtonElement::STATE_OUTLINE, "account_restoreData_btn",
              [this] { openWebSite("fr/restauration-de-donnees/", "data-restoration/"); });
    addTitle(box, "account_restoreData_title3");
    restoreDataInput = box.addInput(InputText::TYPE_SIMPLE, "", "ABC12-345");
    restoreDataInput->name = "restoreDataInput";
    restoreDataInput->forceWidth = 120;
    // Starts out empty, as a place for the message that restoreData sets and clears.
    restoreError = box.addText(styles::errorTextFormat, "");
    restoreError->name = "restoreError";
    addParagraph(box, "account_restoreData_text2", true);
    addButton(box, FormButtonElement::STATE_BLUE, "account_restoreData_btn2", [this] { restoreData(); });
}

void PAreaParents::buildDeletionBox() {
    const auto box = scrollContainer->addBox();
    box->boxColor = styles::color_box_red;
    addTitle(*box->view, "account_deleteData_title");
    addParagraph(*box->view, "account_deleteData_text", true);
    // The button deletes nothing itself; it only opens the warning.
    addButton(*box->view, FormButtonElement::STATE_RED, "account_deleteData_btn",
              [this] { popups().startPopup<PopupWarningDataDelete>(PopupSystem::TYPE_ERROR); });
}

void PAreaParents::handleAddedAndBuilt() {
    PAreaScreenBase::handleAddedAndBuilt();
    // Comes up each time the tab is built with nobody logged in, so also after a log-out.
    if (!UserData::loggedIn) popups().startPopup<LoginScreen>(PopupSystem::TYPE_FORM);
}

void PAreaParents::restoreData() {
    APIManager& api = APIManager::getInstance();
    // Marks from an earlier try are cleared first, so that an old refusal does not stand beside a
    // new answer.
    restoreDataInput->setServerState(InputTextElement::STATE_NORMAL);
    restoreError->setText("");
    // Codes are handed out by a server, so without one none can be right.
    if (!APIManager::hasServer()) return PopupMessage::showServiceMissing(popups());
    // The request begins and both listeners are added before the code is sent at the end, so that
    // even an immediate answer is heard.
    beginRequest([this] { PopupMessage::showServerIssue(popups()); });
    api.accountDataError.addOnce(&request, [this] {
        endRequest();
        // The typed code stays in the field, so that a slip can be corrected.
        restoreDataInput->setServerState(InputTextElement::STATE_ERROR);
        restoreError->setText(sectionText("account_restoreData_error"));
    });
    api.accountDataReceived.addOnce(&request, [this](const nlohmann::json& record) {
        endRequest();
        // A record may arrive and still not be restorable. That is reported as a server issue and
        // the code is kept for another try; only a success clears it.
        if (!DataFormat::restoreAccountData(record)) return PopupMessage::showServerIssue(popups());
        restoreDataInput->clearText();
        PopupMessage::showSuccess(popups(), "ParentsSection.account_restoreData_success_title",
                                  "ParentsSection.account_restoreData_success_text");
    });
    api.getAccoutData(restoreDataInput->text());
}

void PAreaParents::onNetworkStatusChange(bool available) {
    // The answer would come to a tab that is gone.
    if (isRequestPending()) PopupMessage::showServerIssue(popups());
    // Called last, since it reloads the tab and the pending request could no longer be asked
    // about.
    PAreaScreenBase::onNetworkStatusChange(available);
}

}  // namespace kz
