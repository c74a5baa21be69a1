#pragma once

#include "app/view/onboarding/BaseIntroFormScreen.h"

namespace kz {

// Logs a parent in with an e-mail address and a password.
class LoginScreen : public BaseIntroFormScreen {
protected:
    void buildContent() override;

private:
    void logIn();
    void onResult(const std::string& answer);

    Ref<InputTextElement> email;
    Ref<InputTextElement> password;
};

}  // namespace kz
