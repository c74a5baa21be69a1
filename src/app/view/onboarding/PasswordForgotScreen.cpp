/*
 * Sends the typed address with a reset request and moves on to the confirmation whatever the
 * answer says.
 */
#include "app/view/onboarding/PasswordForgotScreen.h"

#include "app/model/api/APIManager.h"

namespace kz {

void PasswordForgotScreen::buildContent() {
    addHeading("Onboarding.forgetPassword_title", "Onboarding.forgetPassword_text");
    const auto email = addEmailInput("alex@example.org");
    addErrorText();
    scrollContainer->addExpandable();
    addSubmitButton("btn_reinitPassword", "Onboarding.forgetPassword_btn",
                    [this, email] { requestReset(email->text()); });
}

void PasswordForgotScreen::handleAddedAndBuilt() {
    BaseIntroFormScreen::handleAddedAndBuilt();
    offerWayOutOfReset();
}

void PasswordForgotScreen::requestReset(const std::string& address) {
    // Tested before the request begins, so that none is left pending with no server to answer it.
    if (!APIManager::hasServer()) return showError(serviceMissing);
    // The callback below captures the address by value, as the parameter is a reference that may
    // be gone when the answer comes.
    beginFormRequest();
    // Every answer is confirmed alike, so that the form does not tell which addresses have an account.
    APIManager::getInstance().requestNewPassword(address, request.guard([this, address](const std::string&) {
        // The request ends first, because the host may then replace this screen.
        endRequest();
        host().onPasswordReinit(address);
    }));
}

}  // namespace kz
