/*
 * Opens each account form as a pop-up in `forms`, and leaves what follows a successful login or
 * registration to the derived view.
 */
#include "app/view/onboarding/AccountFormHost.h"

#include "app/kzlayout/core/popups/PopupSystem.h"
#include "app/view/onboarding/CreateAccountScreen.h"
#include "app/view/onboarding/LoginScreen.h"
#include "app/view/onboarding/PasswordForgotConfirmScreen.h"
#include "app/view/onboarding/PasswordForgotScreen.h"

namespace kz {

void PopupFormHost::onLoginBtn() {
    forms.startPopup<LoginScreen>(PopupSystem::TYPE_FORM);
}

void PopupFormHost::onCreateBtn() {
    forms.startPopup<CreateAccountScreen>(PopupSystem::TYPE_FORM);
}

void PopupFormHost::onForgotPassword() {
    forms.startPopup<PasswordForgotScreen>(PopupSystem::TYPE_FORM);
}

// Opened as a success and not as a form; the email goes along in the parameters for the
// confirmation to use.
void PopupFormHost::onPasswordReinit(const std::string& email) {
    forms.startPopup<PasswordForgotConfirmScreen>(PopupSystem::TYPE_SUCCESS, PopupParams{.email = email});
}

}  // namespace kz
