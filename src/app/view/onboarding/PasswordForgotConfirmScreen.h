#pragma once

#include "app/view/onboarding/BaseIntroFormScreen.h"

namespace kz {

// Says where the link for a new password was sent.
class PasswordForgotConfirmScreen : public BaseIntroFormScreen {
protected:
    void buildContent() override;
    void handleAddedAndBuilt() override;
};

}  // namespace kz
