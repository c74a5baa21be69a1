#pragma once

#include "app/view/interfaces/ChildScreen.h"
#include "app/view/interfaces/SignUpForm.h"

namespace kz {

// A first launch in landscape: a welcome page, the first profile, and a form for a parent account.
class FirstLaunchTutorialView : public ChildScreen {
public:
    FirstLaunchTutorialView();

    // The page of the first profile.
    void showStep2();

    // After the view has left the display.
    Signal<> tutoFinished;

private:
    void showWelcome();
    void showParentForm();
    Ref<NativeText> addField(const std::string& fieldName, Point place, int width, int maxChars);
    void showLogIn();
    void finish();

    Ref<NativeText> emailTF, passwordTF, passwordTF2;
    Ref<SignUpForm> form;
};

}  // namespace kz
