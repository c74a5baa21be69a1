#pragma once

#include "app/view/interfaces/ChildScreen.h"

namespace kz {

class NativeText;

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
    void checkEmail();
    void checkPasswords();
    void mark(std::string_view markName, bool right);
    void showError(std::string_view textId);
    void createAccount();
    void finish();

    Ref<NativeText> emailTF, passwordTF, passwordTF2;
    Owner request;
};

}  // namespace kz
