#pragma once

#include <string>

namespace kz {

class PopupSystem;

// A portrait view in which the account forms are shown. It decides where each of their outcomes leads.
class AccountFormHost {
public:
    virtual ~AccountFormHost() = default;

    virtual void onLoginBtn() = 0;
    virtual void onCreateBtn() = 0;
    virtual void onForgotPassword() = 0;
    virtual void onPasswordReinit(const std::string& email) = 0;
    virtual void onLoginSuccess() = 0;
    virtual void onCreateSuccess() = 0;
    // The parent has left the password reset or its confirmation.
    virtual void onPasswordResetLeft() { onLoginBtn(); }
};

// A view that shows the forms as pop-ups.
class PopupFormHost : public AccountFormHost {
public:
    void onLoginBtn() override;
    void onCreateBtn() override;
    void onForgotPassword() override;
    void onPasswordReinit(const std::string& email) override;

protected:
    explicit PopupFormHost(PopupSystem& forms) : forms(forms) {}

private:
    PopupSystem& forms;
};

}  // namespace kz
