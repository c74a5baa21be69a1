#pragma once

#include "app/view/interfaces/SignUpForm.h"
#include "app/view/popups/AParentAccountPopUp.h"

namespace kz {

// Invites a parent who is not logged in to create an account, there and then.
class PopUpReminderParentAccount : public AParentAccountPopUp {
public:
    PopUpReminderParentAccount();

    // In this run.
    static inline bool popUpHasBeenSeen = false;

private:
    void showConfirmation();
    void onDismissed() override { form->close(); }

    Ref<NativeText> emailTF, passwordTF, passwordTF2;
    Ref<SignUpForm> form;
};

}  // namespace kz
