#include "app/KivoZam.h"
#include "app/controller/MainController.h"
#include "app/kzlayout/core/LoadingCover.h"
#include "app/kzlayout/extensions/elements/CarouselElement.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/global.h"
#include "platform/Settings.h"
#include "support/PortraitTest.h"

namespace kz {
namespace {

using OnboardingTest = PortraitTest;

TEST_F(OnboardingTest, ANewParentSeesTheSlidesAndMakesAnAccount) {
    launchOnPhone();
    const auto& slides = shown<CarouselElement>("carousel");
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
    submit("btn_doCreateAccount", "Ana@Example.org", "secret");
    app->waitForScreen("HomeView");
    EXPECT_EQ(UserData::email, "ana@example.org");
    EXPECT_TRUE(UserData::loggedIn && UserData::optin);
}

TEST_F(OnboardingTest, AFailingServerLeavesAUsableForm) {
    launchOnPhone();
    press("btn_create");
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
    server->answers["sendpasswordresetemail"] = {.status = 200, .body = "Account inexistant"};
    press("btn_reinitPassword");
    EXPECT_EQ(view().navigator.getCurrentRoute(), "intro/forget_confirm");
    EXPECT_TRUE(shows("Ana@example.org"));
    press("btnBack");
    EXPECT_EQ(view().navigator.getCurrentRoute(), "intro/login");
}

TEST_F(OnboardingTest, TheUpgradeViewIsLeftOnlyWithAnAccount) {
    launchOnPhone();
    MainView::instance().removeViews<NavigatorBaseView>();
    KivoZam::getInstance().getMainController()->showNewAppVersion();
    press("btn_continue");
    press("btn_accountAlreadyExists");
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
