/*
 * Declares the registration form, whose fields stay empty until `buildContent` has made the inputs
 * that `createAccount` reads.
 */
#pragma once

#include "app/kzlayout/extensions/elements/CheckboxElement.h"
#include "app/view/onboarding/BaseIntroFormScreen.h"

namespace kz {

// Creates a parent account.
class CreateAccountScreen : public BaseIntroFormScreen {
protected:
    void buildContent() override;

private:
    void createAccount();
    void onResult(const std::string& answer);

    Ref<InputTextElement> email;
    Ref<InputTextElement> password;
    Ref<CheckboxElement> checkbox;
};

}  // namespace kz
