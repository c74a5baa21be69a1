#pragma once

#include <map>

#include "app/view/popups/AParentAccountPopUp.h"

namespace kz {

// Logs a parent in to an account that exists.
class PopUpParentAccountLogin : public AParentAccountPopUp {
public:
    // With the address that the device record holds, if any.
    explicit PopUpParentAccountLogin(std::string_view textId = "Onboarding.step4_login_text");

    // However it closed; UserData::loggedIn tells the outcome.
    Signal<> popUpClosed;

private:
    void logIn();
    void openPasswordPage();
    void showError(std::string_view textId, const std::map<std::string, std::string>& replacements = {});
    void onDismissed() override;

    Ref<NativeText> emailTF, passwordTF;
    Owner request;
};

}  // namespace kz
