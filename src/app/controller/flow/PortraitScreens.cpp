// The first screen, and the parents' side of the app.

#include "app/controller/MainController.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "app/view/MainView.h"
#include "app/view/appupdateviews/KZAppUpgradeView.h"
#include "app/view/onboarding/OnboardingPortraitView.h"
#include "app/view/parentsareaportrait/ParentsAreaPortraitView.h"

namespace kz {

void MainController::showFirstScreen() {
    if (UserData::loggedIn) {
        Debugger::log("MainController show home");
        showHome();
    } else if (Constants::FIRST_SESSION) {
        showOnboarding();
    } else if (!Constants::HAS_SEEN_ONBOARDING_UPGRADE) {
        Debugger::log("MainController showing onboarding upgrade message");
        showNewAppVersion();
    } else {
        Debugger::log("MainController showing onboarding screen");
        showOnboarding();
    }
}

void MainController::showOnboarding() {
    switchToPortrait([this] {
        const auto onboarding = mainView->addInterface(make<OnboardingPortraitView>());
        onboarding->onCreateAccountSuccess.add(this, &MainController::showHome);
        onboarding->onLogin.add(this, &MainController::showHome);
    });
}

void MainController::showNewAppVersion() {
    switchToPortrait([this] {
        mainView->addInterface(make<KZAppUpgradeView>())->onLoginOrCreated.add(this, &MainController::showHome);
    });
}

void MainController::showParentsAreaPortrait(const std::string& firstNav) {
    switchToPortrait([this, firstNav] {
        const auto area = mainView->addInterface(make<ParentsAreaPortraitView>());
        area->onClose.add(this, &MainController::showHome);
        if (!firstNav.empty()) area->navigator.goTo(firstNav);
    });
}

void MainController::clearPortraitViews() {
    mainView->removeViews<NavigatorBaseView>();
}

}  // namespace kz
