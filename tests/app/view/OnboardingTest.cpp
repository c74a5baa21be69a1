/*
 * Walks a parent through the first screens on a phone: the slides, making an account, logging in
 * and asking for a new password. Each entry in server->answers sets the reply to one kind of
 * request, and an entry of std::nullopt leaves that request hanging. The checks then read the
 * route, the error text, the loading cover and UserData. What a later start remembers is checked
 * by running the earlier starts in processes of their own over one data folder.
 */
#include "app/KivoZam.h"
#include "app/controller/MainController.h"
#include "app/kzlayout/core/LoadingCover.h"
#include "app/kzlayout/extensions/elements/CarouselElement.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/global.h"
#include "platform/Settings.h"
#include "support/FaultyFiles.h"
#include "support/PortraitTest.h"

namespace kz {
namespace {

using OnboardingTest = PortraitTest;

TEST_F(OnboardingTest, ANewParentSeesTheSlidesAndMakesAnAccount) {
    launchOnPhone();
    const auto& slides = shown<CarouselElement>("carousel");
    // A drag to the right goes one page back, so from the first page, 0, it lands on the last, 2.
    // The right arrow does not wrap as the swipe does: it is hidden on the last page.
    app->drag({200, 400}, {600, 400}, 200ms);
    app->wait(600ms);
    EXPECT_EQ(slides.currentPage(), 2) << "a swipe wraps round";
    EXPECT_FALSE(isShown("CarouselIndexRight"));
    press("CarouselIndexLeft");
    EXPECT_EQ(slides.currentPage(), 1);

    press("btn_create");
    submit("btn_doCreateAccount", "ana@example", "secret");
    EXPECT_EQ(shown<InputTextElement>("email").actualStatus(), InputTextElement::STATE_ERROR);
    EXPECT_FALSE(shows("secret"));
    press("eye");
    EXPECT_TRUE(shows("secret"));
    EXPECT_FALSE(UserData::loggedIn);

    press("checkbox");
    // The capitals are typed to show that the address is stored in lower case. The checkbox
    // pressed before is what sets optin.
    submit("btn_doCreateAccount", "Ana@Example.org", "secret");
    app->waitForScreen("HomeView");
    EXPECT_EQ(UserData::email, "ana@example.org");
    EXPECT_TRUE(UserData::loggedIn && UserData::optin);
}

TEST_F(OnboardingTest, AFailingServerLeavesAUsableForm) {
    launchOnPhone();
    press("btn_create");
    // A status of 200 is not enough for success: the body decides as well. A known refusal gets a
    // message of its own, while a page of HTML counts as a general failure.
    const std::pair<HttpResponse, const char*> cases[] = {
        {{.status = 503}, "PopUps.apiGenericError"},
        {{.status = 200, .body = "Account already exists"}, "PopUps.createAccount_form_error"},
        {{.status = 200, .body = "<html>Moved</html>"}, "PopUps.apiGenericError"},
    };
    for (const auto& [answer, message] : cases) {
        server->answers["create"] = answer;
        submit("btn_doCreateAccount", "ana@example.org", std::string(300, 'x'));
        EXPECT_EQ(paragraph("errorText"), global::getText(message));
        EXPECT_FALSE(LoadingCover::isUp);
    }

    // With no reply the cover stays up over the form. Going back has to take it down, or it would
    // lie over the intro with nothing left to remove it.
    server->answers["create"] = std::nullopt;
    press("btn_doCreateAccount");
    EXPECT_TRUE(LoadingCover::isUp);
    app->back();
    EXPECT_EQ(view().navigator.getCurrentRoute(), "intro");
    EXPECT_FALSE(LoadingCover::isUp);
}

TEST_F(OnboardingTest, AResetIsConfirmedOnlyOnceTheServerHasAnswered) {
    launchOnPhone();
    followLink("loginText");
    followLink("forgotText");
    fillIn(*app, "email", "Ana@example.org");
    press("btn_reinitPassword");
    EXPECT_EQ(paragraph("errorText"), global::getText("PopUps.service_missing"));

    platform().settings = std::make_shared<Settings>(Settings::Values{{"kzbase", "https://127.0.0.1:1/"}});
    server->answers["sendpasswordresetemail"] = {.status = 503};
    press("btn_reinitPassword");
    EXPECT_EQ(paragraph("errorText"), global::getText("PopUps.apiGenericError"));
    // A reply that the account does not exist still leads to the confirmation, unlike the 503
    // before it, which keeps the form open with an error. The address is shown there as it was
    // typed, capitals included.
    server->answers["sendpasswordresetemail"] = {.status = 200, .body = "Account inexistant"};
    press("btn_reinitPassword");
    EXPECT_EQ(view().navigator.getCurrentRoute(), "intro/forget_confirm");
    EXPECT_TRUE(shows("Ana@example.org"));
    press("btnBack");
    EXPECT_EQ(view().navigator.getCurrentRoute(), "intro/login");
}

TEST_F(OnboardingTest, AFamilyThatLeftBeforeItsEndMeetsItAgainFromTheStart) {
    const TestFolder home;
    const DriveOptions options{.machine = {.dataHome = home.path()}};
    // One short life of the app: it starts, is seen on the first slide and is told to exit. The
    // wait of no time gives the exit a frame to take effect, and TearDown is called by hand so
    // that the app is closed before the process ends.
    const auto leaveOnTheFirstSlide = [&] {
        launchOnPhone(options);
        EXPECT_EQ(view().navigator.getCurrentRoute(), "intro");
        Runtime::current().exit();
        app->wait(0s);
        TearDown();
    };
    ASSERT_NO_FATAL_FAILURE(inEarlierProcess(leaveOnTheFirstSlide));
    ASSERT_NO_FATAL_FAILURE(inEarlierProcess([&] {
        leaveOnTheFirstSlide();
        EXPECT_FALSE(Constants::FIRST_SESSION) << "the second start, not greeted as an old family's";
    }));

    ASSERT_NO_FATAL_FAILURE(inEarlierProcess([&] {
        launchOnPhone(options);
        EXPECT_EQ(view().navigator.getCurrentRoute(), "intro");
        press("btn_create");
        submit("btn_doCreateAccount", "ana@example.org", "secret");
        app->waitForScreen("HomeView");
        UserData::logOutParentAccount();
        Runtime::current().exit();
        app->wait(0s);
        TearDown();
    }));

    // Nor is a family of this version that logged out welcomed back from an earlier one.
    launchOnPhone(options);
    EXPECT_EQ(Driver::screen(), "OnboardingPortraitView");
    EXPECT_EQ(view().navigator.getCurrentRoute(), "intro");
}

// Nothing of the family's can be saved then, and nothing is written beside what it saved: no account is made.
TEST_F(OnboardingTest, AFamilyWhoseDataCannotBeReadIsNeitherTakenForANewOneNorWrittenAround) {
    std::filesystem::path storage;
    launchOnPhone({.machine = {.adjust = [&storage](Platform& machine) {
                       storage = machine.files->folder(Folder::storage);
                       const auto files = std::make_shared<FaultyFiles>(machine.files);
                       for (const char* name : {"KivoZamEnglish.json", "KivoZamEnglish.previous.json"}) {
                           // The files are written through the real machine.files first and the
                           // faulty wrapper is put in its place afterwards, with both marked
                           // unreadable. The app thus meets files that exist but cannot be read,
                           // which is not the same as a first start without any.
                           machine.files->write(storage / name, "{}", Durability::eventual);
                           files->unreadable.insert(storage / name);
                       }
                       machine.files = files;
                   }}});
    app->waitForScreen("HomeView");
    ASSERT_EQ(app->machine().device().alerts.size(), 1U);
    EXPECT_EQ(app->machine().device().alerts[0].title, global::getText("PopUps.unreadableData_title"));

    KivoZam::getInstance().getMainController()->showParentsAreaPortrait();
    app->wait(1s);
    ASSERT_EQ(popup(), "LoginScreen");
    submit("btn_connect", "ana@example.org", "secret");
    const std::string onHold = global::getText("PopUps.accountsUnreadable_text", {{"folder", storage.string()}});
    EXPECT_EQ(paragraph("errorText"), onHold);
    press("btn_noAccount");
    submit("btn_doCreateAccount", "ana@example.org", "secret");
    EXPECT_EQ(paragraph("errorText"), onHold);
    EXPECT_FALSE(UserData::loggedIn);
    EXPECT_FALSE(std::filesystem::exists(storage / "accounts"));
    // Two bytes are the "{}" written at the start, so the unreadable file has not been replaced.
    EXPECT_EQ(std::filesystem::file_size(storage / "KivoZamEnglish.json"), 2U);
}

TEST_F(OnboardingTest, TheUpgradeViewIsLeftOnlyWithAnAccount) {
    launchOnPhone();
    MainView::instance().removeViews<NavigatorBaseView>();
    KivoZam::getInstance().getMainController()->showNewAppVersion();
    press("btn_continue");
    press("btn_accountAlreadyExists");
    // Here the log-in form has no close button. The one on the forgotten password page leads back
    // to the form and not out of it, so the upgrade does not yet count as seen.
    EXPECT_FALSE(isShown("btnClose"));
    followLink("forgotText");
    press("btnClose");
    EXPECT_EQ(popup(), "LoginScreen");
    EXPECT_FALSE(Constants::HAS_SEEN_ONBOARDING_UPGRADE);

    EXPECT_TRUE(passAccountForms(*app));
    app->waitForScreen("HomeView");
    EXPECT_TRUE(Constants::HAS_SEEN_ONBOARDING_UPGRADE);
}

}  // namespace
}  // namespace kz
