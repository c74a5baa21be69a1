#include "app/view/interfaces/FirstLaunchTutorialView.h"

#include <algorithm>

#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/kzlayout/NativeText.h"
#include "app/sound/SoundManager.h"
#include "app/sprites/Button.h"
#include "app/utils/Debugger.h"
#include "app/utils/Misc.h"
#include "app/utils/global.h"
#include "app/view/interfaces/AccountCreationView.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr int longestEmail = 45;
constexpr int shortestPassword = 6;
constexpr int longestPassword = 20;
constexpr int parentFormPage = 5;
constexpr std::array marks{"emailValidation", "pass1Validation", "pass2Validation"};
constexpr const char* passwordRule = "ParentsSection.subscription_account_errorPassword";

}  // namespace

FirstLaunchTutorialView::FirstLaunchTutorialView() {
    Debugger::log("First Launch Tutorial");
    showWelcome();
}

void FirstLaunchTutorialView::showWelcome() {
    showPage("OnboardingWelcomeUI");
    onBackKey([] {});
    ui->child("bramo").onCapture("complete").add(&page, [](const Event& bubble) {
        dynamic_cast<MovieClip&>(*bubble.target).gotoAndStop(Constants::APP_ID);
    });
    SoundManager::play(SoundManager::onboardingSound);
    ui->textField("title").setText(Text::upper(global::getText("Onboarding.step1_title")));
    setText("desc1", "Onboarding.step1_text");
    setText("desc2", "Onboarding.step1_text2");
    for (const char* button : {"btnDiscoverKivos", "btnDiscoverKivoZam"}) onClick(button, [this] { showStep2(); });
    ui->child("btnDiscoverKivoZam").visible = false;
    ui->child("progress").gotoAndStop(1);
    AnalyticsManager::logEvent("Onboarding: step 1");
}

void FirstLaunchTutorialView::showStep2() {
    ui->removeChildren();
    const auto kidsAccountCreation = add<AccountCreationView>(true);
    kidsAccountCreation->backClicked.addOnce(this, &FirstLaunchTutorialView::showWelcome);
    kidsAccountCreation->accountCreated.addOnce(this, &FirstLaunchTutorialView::showParentForm);
}

void FirstLaunchTutorialView::showParentForm() {
    AnalyticsManager::logEvent("Onboarding: step 5");
    if (UserData::loggedIn) return finish();

    showPage("OnboardingParentAccountUI");
    setHeading("Onboarding.step5_title", "Onboarding.step5_subtitle");
    setText("desc2", "Onboarding.step4_text");
    setText("formLabelEmail", "ParentsSection.subscription_account_form1");
    setText("formLabelPass", "ParentsSection.subscription_account_form3");
    setText("formLabelPass2", "ParentsSection.subscription_account_form4");
    setText("formError", passwordRule);
    ui->textField("formError").visible = false;
    const std::string skip = Text::escapeMarkup(global::getText("Onboarding.step4_noAccount"));
    ui->textField("btnNoAccount").setHtmlText("<u>" + skip + "</u>");
    ui->child("avatar").gotoAndStop(std::atoi(AccountManager::getAccountDataList().front()->avatar.c_str()));
    ui->child("progress").gotoAndStop(parentFormPage);
    for (const char* markName : marks) {
        mark(markName, false);
        ui->child(markName).visible = false;
    }

    emailTF = addField("emailTF", {535, 372}, 502, longestEmail);
    emailTF->field().changed.add(&page, [this] { checkEmail(); });
    // One character too many can be typed, so that the parent is told and not cut short unawares.
    passwordTF = addField("passwordTF", {535, 486}, 225, longestPassword + 1);
    passwordTF2 = addField("passwordTF2", {853, 486}, 225, longestPassword + 1);
    for (const auto& password : {passwordTF, passwordTF2}) {
        password->field().setMasked(true);
        password->field().changed.add(&page, [this] { checkPasswords(); });
    }

    onClick("btnCreateAccount", [this] { createAccount(); });
    onClick("btnNoAccountClicZone", [this] {
        AnalyticsManager::logEvent("Onboarding: don't want to create Parent account");
        finish();
    });
}

Ref<NativeText> FirstLaunchTutorialView::addField(const std::string& fieldName, Point place, int width, int maxChars) {
    const auto input = ui->add<NativeText>();
    input->name = fieldName;
    input->setFontFamily("Tahoma");
    input->setFontSize(20);
    input->setPosition(ResolutionTools::pos(place));
    input->setWidth(ResolutionTools::posX(width));
    input->field().setMaxChars(maxChars);
    return input;
}

void FirstLaunchTutorialView::checkEmail() {
    mark("emailValidation", Misc::isStringEmail(emailTF->text()));
}

void FirstLaunchTutorialView::checkPasswords() {
    const int length = Text::length(passwordTF->text());
    const bool usable = length >= shortestPassword && length <= longestPassword;
    showError(passwordRule);
    ui->textField("formError").visible = !usable;
    mark("pass1Validation", usable);
    mark("pass2Validation", usable && passwordTF->text() == passwordTF2->text());
}

void FirstLaunchTutorialView::mark(std::string_view markName, bool right) {
    ui->child(markName).gotoAndStop(right ? "right" : "wrong");
    ui->child(markName).visible = true;
    const auto isRight = [this](const char* each) { return ui->child(each).isShown() && ui->child(each).currentLabel() == "right"; };
    ui->get<Button>("btnCreateAccount").setActivated(std::ranges::all_of(marks, isRight));
}

void FirstLaunchTutorialView::showError(std::string_view textId) {
    setText("formError", textId);
    ui->textField("formError").visible = true;
}

void FirstLaunchTutorialView::createAccount() {
    APIManager& api = APIManager::getInstance();
    request.cancelAll();
    api.APINotAvailable.addOnce(&request, [this] { showError("PopUps.apiGenericError"); });
    api.parentAccountCreationResult.addOnce(&request, [this](const std::string& answer) {
        if (Text::contains(answer, "ok-")) return finish();
        const bool taken = answer == "Account already exists";
        showError(taken ? "ParentsSection.subscription_account_error" : "PopUps.apiGenericError");
    });
    api.createParentAccount(emailTF->text(), passwordTF->text(), true);
}

void FirstLaunchTutorialView::finish() {
    request.close();
    dispose();
    tutoFinished.dispatch();
}

}  // namespace kz
