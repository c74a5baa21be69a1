#pragma once

#include "app/view/onboarding/BaseIntroFormScreen.h"

namespace kz {

// Asks the server to send a link with which to choose a new password.
class PasswordForgotScreen : public BaseIntroFormScreen {
protected:
    void buildContent() override;
    void handleAddedAndBuilt() override;

private:
    void requestReset(const std::string& address);
};

}  // namespace kz
