/*
 * Leads a first launch from a welcome page through the creation of a child's profile to a form for
 * a parent account. Going back from the profile step shows the welcome page anew; a created
 * profile leads on to showParentForm, which ends at once if a parent is already logged in.
 * Creating an account, logging in and declining all lead to finish, which disposes the view and
 * then dispatches tutoFinished.
 */
#include "app/view/interfaces/FirstLaunchTutorialView.h"

#include "app/model/account/AccountManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sound/SoundManager.h"
#include "app/utils/Debugger.h"
#include "app/utils/LayoutUtils.h"
#include "app/utils/global.h"
#include "app/view/interfaces/AccountCreationView.h"
#include "app/view/popups/PopUpParentAccountLogin.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr int longestEmail = 45;
constexpr int parentFormPage = 5;

}  // namespace

FirstLaunchTutorialView::FirstLaunchTutorialView() {
    Debugger::log("First Launch Tutorial");
    showWelcome();
}

void FirstLaunchTutorialView::showWelcome() {
    showPage("OnboardingWelcomeUI");
    // Replaces whatever the back key did before with an action that does nothing.
    onBackKey([] {});
    // Listening in the capture phase catches the event from clips nested inside this one. Its
    // target must be a MovieClip, since the cast of a reference throws otherwise.
    ui->child("bramo").onCapture("complete").add(&page, [](const Event& bubble) {
        dynamic_cast<MovieClip&>(*bubble.target).gotoAndStop(Constants::APP_ID);
    });
    SoundManager::play(SoundManager::onboardingSound);
    ui->textField("title").setText(Text::upper(global::getText("Onboarding.step1_title")));
    setText("desc1", "Onboarding.step1_text");
    setText("desc2", "Onboarding.step1_text2");
    // Both buttons lead to the same step, although the second is hidden just below.
    for (const char* button : {"btnDiscoverKivos", "btnDiscoverKivoZam"}) onClick(button, [this] { showStep2(); });
    ui->child("btnDiscoverKivoZam").visible = false;
    ui->child("progress").gotoAndStop(1);
    AnalyticsManager::logEvent("Onboarding: step 1");
}

void FirstLaunchTutorialView::showStep2() {
    // Empties the page but leaves its clip in place. If the child goes back, showWelcome replaces
    // it with a fresh one.
    ui->removeChildren();
    const auto kidsAccountCreation = add<AccountCreationView>(true);
    kidsAccountCreation->backClicked.addOnce(this, &FirstLaunchTutorialView::showWelcome);
    kidsAccountCreation->accountCreated.addOnce(this, &FirstLaunchTutorialView::showParentForm);
}

void FirstLaunchTutorialView::showParentForm() {
    AnalyticsManager::logEvent("Onboarding: step 5");
    // Here finish runs before a form has been made.
    if (UserData::loggedIn) return finish();

    showPage("OnboardingParentAccountUI");
    setHeading("Onboarding.step5_title", "Onboarding.step5_subtitle");
    setText("desc2", "Onboarding.step4_text");
    setText("formLabelEmail", "ParentsSection.subscription_account_form1");
    setText("formLabelPass", "ParentsSection.subscription_account_form3");
    setText("formLabelPass2", "ParentsSection.subscription_account_form4");
    const std::string skip = Text::escapeMarkup(global::getText("Onboarding.step4_noAccount"));
    ui->textField("btnNoAccount").setHtmlText("<u>" + skip + "</u>");
    // The avatar is stored as text and used as a frame number. Taking the first profile relies on
    // the list not being empty, which is why this page comes after the creation of one.
    ui->child("avatar").gotoAndStop(std::atoi(AccountManager::getAccountDataList().front()->avatar.c_str()));
    ui->child("progress").gotoAndStop(parentFormPage);

    // One character too many can be typed, so that the parent is told and not cut short unawares.
    constexpr int longestTyped = SignUpForm::longestPassword + 1;
    emailTF = addField("emailTF", {535, 372}, 502, longestEmail);
    passwordTF = addField("passwordTF", {535, 486}, 225, longestTyped);
    passwordTF2 = addField("passwordTF2", {853, 486}, 225, longestTyped);
    // Needs the three inputs above, as it pairs each with the mark that shows whether its content
    // is valid.
    form = make<SignUpForm>(SignUpForm::Parts{.email = {emailTF, ui->child("emailValidation")},
                                              .password = {passwordTF, ui->child("pass1Validation")},
                                              .passwordAgain = {passwordTF2, ui->child("pass2Validation")},
                                              .error = ui->textField("formError"),
                                              .createButton = ui->get<Button>("btnCreateAccount")});
    form->accountCreated.addOnce(this, &FirstLaunchTutorialView::finish);

    // The address is read at the click, so it is the one then in the field. The passwords need not
    // be passed, because the form was given their fields.
    onClick("btnCreateAccount", [this] { form->submit(emailTF->text()); });
    onClick("btnAlreadyHaveAccount", [this] { showLogIn(); });
    onClick("btnNoAccountClicZone", [this] {
        AnalyticsManager::logEvent("Onboarding: don't want to create Parent account");
        finish();
    });
}

// Place and width are in clip units and are scaled here. The caller keeps the returned input,
// since showLogIn hides it later and submit reads the address from it.
Ref<NativeText> FirstLaunchTutorialView::addField(const std::string& fieldName, Point place, int width, int maxChars) {
    auto input = LayoutUtils::addFormField(*ui, fieldName, ResolutionTools::pos(place), ResolutionTools::posX(width));
    input->field().setMaxChars(maxChars);
    return input;
}

void FirstLaunchTutorialView::showLogIn() {
    // Hidden fields cannot be reached with the Tab key either.
    const auto showFields = [this](bool shown) {
        emailTF->visible = passwordTF->visible = passwordTF2->visible = shown;
    };
    showFields(false);
    ui->add<PopUpParentAccountLogin>()->popUpClosed.addOnce(this, [this, showFields] {
        // The fields come back however the pop-up was closed. Without a login the parent is simply
        // on the form again.
        showFields(true);
        if (!UserData::loggedIn) return;
        finish();
        AnalyticsManager::logEvent("Onboarding: logged to Parent Account");
    });
}

void FirstLaunchTutorialView::finish() {
    // The form is missing when a parent was already logged in and the page was never built.
    if (form) form->close();
    dispose();
    // Comes last, so that whoever builds the next screen finds this one already disposed.
    tutoFinished.dispatch();
}

}  // namespace kz
