/*
 * Builds the registration form and sends it off. The submit button leads to `createAccount`, the
 * server's answer to `onResult`, and from there either the error line is filled or the host takes
 * over.
 */
#include "app/view/onboarding/CreateAccountScreen.h"

#include "app/kzlayout/styles.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"

namespace kz {

void CreateAccountScreen::buildContent() {
    addHeading("PopUps.createAccount_title", "Onboarding.account_text");
    scrollContainer->addExpandable(0.33);
    email = addEmailInput();
    password = addPasswordInput();
    checkbox = scrollContainer->addCheckbox(UserData::optin, global::getText("PopUps.createAccount_form_optin"));
    checkbox->name = "checkbox";
    addErrorText();
    scrollContainer->addExpandable(0.66);
    scrollContainer->addText(styles::legalTextFormat, global::getText("PopUps.createAccount_terms_text"));
    addSubmitButton("btn_doCreateAccount", "PopUps.createAccount_form_btn", [this] { createAccount(); });
    addOutlineButton("btn_accountAlreadyExists", "PopUps.createAccount_form_btn2", [this] { host().onLoginBtn(); });
}

void CreateAccountScreen::createAccount() {
    if (refusesWhileDataUnreadable()) return;
    APIManager& api = APIManager::getInstance();
    beginFormRequest();
    // Connected before the request is sent, so that the answer cannot be missed, and tied to
    // `request`, not to the screen.
    api.parentAccountCreationResult.addOnce(&request, [this](const std::string& answer) { onResult(answer); });
    // Kept in UserData too, so that a form built later starts with the same choice.
    UserData::optin = checkbox->isChecked();
    // The email is sent in lower case, however it was typed; the password is sent as it is.
    api.createParentAccount(Text::lower(email->text()), password->text(), UserData::optin);
}

// "ok-" may stand anywhere in the answer: "ok-17" is a success, while "ok" or an empty answer
// gives the general error. The registration is logged before the host moves on, and only on
// success.
void CreateAccountScreen::onResult(const std::string& answer) {
    endRequest();
    if (answer == "Account already exists") return showError("PopUps.createAccount_form_error");
    if (!Text::contains(answer, "ok-")) return showError(genericError);
    AnalyticsManager::logRegistration();
    host().onCreateSuccess();
}

}  // namespace kz
