#pragma once

#include "app/view/onboarding/BaseIntroFormScreen.h"

namespace kz {

// Three slides about the app, and the ways to an account.
class PresentationScreen : public BaseIntroFormScreen {
public:
    PresentationScreen();

protected:
    void buildContent() override;
    void preScrollContainerLayout() override;
};

}  // namespace kz
