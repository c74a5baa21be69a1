/*
 * Offers the sign-up form as a reminder and turns into a confirmation in the same clip. The pop-up
 * supplies the fields, marks and buttons, and SignUpForm works on them and reports through
 * accountCreated. Showing the confirmation removes the inputs; closing the pop-up closes the form
 * as well.
 */
#include "app/view/popups/PopUpReminderParentAccount.h"

#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

// Completes the common prefix: "form1" becomes "ParentsSection.subscription_account_form1".
std::string accountText(const std::string& key, const global::Replacements& replacements = {}) {
    return global::getText("ParentsSection.subscription_account_" + key, replacements);
}

}  // namespace

PopUpReminderParentAccount::PopUpReminderParentAccount()
    : AParentAccountPopUp("ParentAccountCreationReminderPopUp", 900) {
    // Set on construction, so the reminder counts as seen however it is closed.
    popUpHasBeenSeen = true;
    setHeading(global::getText("PopUps.reminderParentAccount_title"),
               global::getText("PopUps.reminderParentAccount_text"));
    emailTF = addField("emailTF", "form1", accountText("form1"));
    passwordTF = addField("passwordTF", "form3", accountText("form3"));
    passwordTF2 = addField("passwordTF2", "form4", accountText("form4"));
    // Fills in a stored address only if it looks like one: "a@b" is long enough, while "a@" or a
    // text without "@" leaves the field empty.
    if (Text::length(UserData::email) > 2 && Text::contains(UserData::email, "@")) emailTF->setText(UserData::email);

    // The form gets the clip's own parts, so fields and buttons have to exist by now.
    form = make<SignUpForm>(SignUpForm::Parts{.email = {emailTF, ui->child("validation1")},
                                              .password = {passwordTF, ui->child("validation3")},
                                              .passwordAgain = {passwordTF2, ui->child("validation4")},
                                              .error = ui->textField("error"),
                                              .createButton = ui->get<Button>("btnCreateAccount")});
    form->accountCreated.addOnce(this, &PopUpReminderParentAccount::showConfirmation);
    // The address is submitted in lower case, whatever the parent typed.
    ui->child("btnCreateAccount").on(Event::click).add(this, [this] { form->submit(Text::lower(emailTF->text())); });

    ui->child("confirmation").visible = false;
    dismissOn("confirmation.btnOK");
    AnalyticsManager::logEvent("Pop Up: Parent Account Reminder");
}

void PopUpReminderParentAccount::showConfirmation() {
    // The members still hold the fields after this, so the objects outlive their removal from the
    // clip.
    for (const auto& field : {emailTF, passwordTF, passwordTF2}) field->removeFromParent();
    ui->textField("confirmation.title").setText(Text::upper(accountText("confirmationTitle")));
    ui->textField("confirmation.desc").setText(accountText("confirmationText", {{"emailAddress", UserData::email}}));
    ui->child("confirmation").visible = true;
    // btnOK takes over from here, connected to dismiss() since the constructor.
    ui->child("btnClose").visible = false;
}

}  // namespace kz
