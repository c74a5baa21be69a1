#pragma once

#include "app/view/CloudPortraitView.h"
#include "app/view/onboarding/AccountFormHost.h"

namespace kz {

// Presents the app to a parent who is not logged in. The only ways out are a new account and a log-in.
class OnboardingPortraitView : public CloudPortraitView, public AccountFormHost {
public:
    OnboardingPortraitView();

    void onLoginBtn() override { navigator.goTo("intro/login"); }
    void onCreateBtn() override { navigator.goTo("intro/create"); }
    void onForgotPassword() override { navigator.goTo("intro/forget"); }
    void onPasswordReinit(const std::string& email) override {
        navigator.goTo("intro/forget_confirm", {.email = email});
    }
    void onLoginSuccess() override { onLogin.dispatch(); }
    void onCreateSuccess() override { onCreateAccountSuccess.dispatch(); }

    Signal<> onCreateAccountSuccess;
    Signal<> onLogin;

protected:
    void showFirstScreen() override;
    void onNavigate() override;
};

}  // namespace kz
