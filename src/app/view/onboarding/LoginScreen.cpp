/*
 * Builds the log-in form and turns the server's answer into an error text or a call on the host.
 * The submit button starts logIn, which listens for the result before it sends the two fields;
 * onResult then ends the request and sorts the answer. Where to go next is left to the host, so
 * the same form serves as an onboarding screen and as a pop-up.
 */
#include "app/view/onboarding/LoginScreen.h"

#include "app/kzlayout/styles.h"
#include "app/model/api/APIManager.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"

namespace kz {

void LoginScreen::buildContent() {
    addHeading("PopUps.login_form_btn", "Onboarding.login_text");
    scrollContainer->addExpandable(0.33);
    email = addEmailInput();
    password = addPasswordInput();

    const std::string link = "<a href='event:forgot'>" + global::getText("PopUps.login_form_forgetPassword") + "</a>";
    const auto forgotText = scrollContainer->addText(styles::legalTextFormat, link);
    forgotText->name = "forgotText";
    forgotText->setHAlign(Alignment::HALIGN_LEFT);
    // The part of the link after "event:" arrives here as the name, so the two have to match.
    scrollContainer->onLinkClicked.add(this, [this](const std::string& name) {
        if (name == "forgot") host().onForgotPassword();
    });

    addErrorText();
    scrollContainer->addExpandable(0.66);
    addSubmitButton("btn_connect", "PopUps.login_form_btn", [this] { logIn(); });
    addOutlineButton("btn_noAccount", "PopUps.login_form_btn2", [this] { host().onCreateBtn(); });
}

void LoginScreen::logIn() {
    if (refusesWhileDataUnreadable()) return;
    APIManager& api = APIManager::getInstance();
    beginFormRequest();
    api.parentAccountLoginResult.addOnce(&request, [this](const std::string& answer) { onResult(answer); });
    api.loginToParentAccount(email->text(), password->text());
}

void LoginScreen::onResult(const std::string& answer) {
    endRequest();
    // Both refusals get the same text and mark both fields, so the form does not tell which of the
    // two was wrong.
    if (answer == "Account inexistant" || answer == "Email or password incorrect") {
        email->setServerState(InputTextElement::STATE_ERROR);
        password->setServerState(InputTextElement::STATE_ERROR);
        return showError("PopUps.login_form_error");
    }
    if (answer.starts_with(APIManager::damagedAccount)) {
        // What follows the prefix is the file's name, which goes into the text.
        return showError("PopUps.login_form_damaged", {{"file", answer.substr(APIManager::damagedAccount.size())}});
    }
    if (answer == "Account not validated") return showError("Onboarding.login_error_notValidated");
    // An "ok" anywhere in the answer counts as success, so the known refusals are sorted out
    // first.
    if (!Text::contains(answer, "ok")) return showError(genericError);
    host().onLoginSuccess();
}

}  // namespace kz
