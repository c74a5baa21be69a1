/*
 * Runs the login form: it sends the address and password to APIManager, then closes on success or
 * shows why it was refused. The result comes through signals of the shared APIManager, whose
 * listeners belong to `request` and not to the pop-up. They can so be dropped after each refusal
 * while the buttons keep theirs.
 */
#include "app/view/popups/PopUpParentAccountLogin.h"

#include "app/KivoCredentials.h"
#include "app/kzlayout/NativeText.h"
#include "app/model/api/APIManager.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sprites/Button.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "platform/Device.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr const char* genericError = "PopUps.apiGenericError";

// Matches whole answers, so one that differs in a single letter gets the generic text. An unknown
// account and a wrong password share one message.
const char* refusalText(const std::string& answer) {
    if (answer == "Account inexistant" || answer == "Email or password incorrect")
        return "ParentsSection.parent_login_error";
    return answer == "Account not validated" ? "ParentsSection.parent_login_error_notValidated" : genericError;
}

}  // namespace

PopUpParentAccountLogin::PopUpParentAccountLogin(std::string_view textId)
    : AParentAccountPopUp("ParentAccountLoginPopUp", 880) {
    setHeading(global::getText("Onboarding.step4_login_title"), global::getText(textId));
    emailTF = addField("emailTF", "form1", global::getText("ParentsSection.subscription_account_form1") + ":");
    emailTF->setText(UserData::email);
    passwordTF = addField("passwordTF", "form2", global::getText("ParentsSection.subscription_account_form3") + ":");
    // Without a limit of length: the portrait forms make accounts with passwords longer than the landscape ones.
    passwordTF->field().setMasked(true);
    ui->child("btnConnect").on(Event::click).add(this, &PopUpParentAccountLogin::logIn);
    ui->child("btnPasswordForgotten").on(Event::click).add(this, &PopUpParentAccountLogin::openPasswordPage);
}

void PopUpParentAccountLogin::logIn() {
    // One signal may have fired while the other still has its listener, so both are cancelled;
    // otherwise a second try would add to what the first left behind. The button comes back last,
    // ready for that try.
    const auto refuse = [this](std::string_view textId, const global::Replacements& replacements = {}) {
        request.cancelAll();
        showError(textId, replacements);
        ui->get<Button>("btnConnect").activate();
    };
    // Stays inactive until a refusal, which keeps a second login from starting while one is under
    // way.
    ui->get<Button>("btnConnect").inactivate();
    APIManager& api = APIManager::getInstance();
    // The listeners are in place before the login call, so an answer given during that call would
    // be heard too. They hold copies of `refuse`, which is local to this method.
    api.APINotAvailable.addOnce(&request, [refuse] { refuse(genericError); });
    api.parentAccountLoginResult.addOnce(&request, [this, refuse](const std::string& answer) {
        Debugger::log("Parent account login: " + answer);
        // Tested before "ok", because the file name behind the prefix could contain these letters.
        // What follows the prefix fills {file} in the message.
        if (answer.starts_with(APIManager::damagedAccount)) {
            return refuse("PopUps.login_form_damaged", {{"file", answer.substr(APIManager::damagedAccount.size())}});
        }
        Text::contains(answer, "ok") ? dismiss() : refuse(refusalText(answer));
    });
    api.loginToParentAccount(emailTF->text(), passwordTF->text());
}

void PopUpParentAccountLogin::openPasswordPage() {
    // The built-in accounts have no web site.
    if (!APIManager::hasServer()) return showError("PopUps.service_missing");
    const std::string page = KivoCredentials::kzbase() + "accounts/passwordlost/";
    // The test for "http" lets "https" pass as well. It comes first, so an address without it
    // never reaches the device.
    if (!page.starts_with("http") || !platform().device->openWebPage(page)) showError(genericError);
}

void PopUpParentAccountLogin::showError(std::string_view textId, const global::Replacements& replacements) {
    ui->textField("error").setText(global::getText(textId, replacements));
    ui->textField("error").visible = true;
}

// Closing `request` first means that a late answer finds no listener here when others learn that
// the pop-up has closed.
void PopUpParentAccountLogin::onDismissed() {
    request.close();
    popUpClosed.dispatch();
}

}  // namespace kz
