// The first screen, and the parents' side of the app.

#include "app/controller/MainController.h"
#include "app/model/DBManager.h"
#include "app/model/constants/Constants.h"
#include "app/model/dataschemes/UserData.h"
#include "app/utils/Debugger.h"
#include "app/view/MainView.h"
#include "app/view/appupdateviews/KZAppUpgradeView.h"
#include "app/view/onboarding/OnboardingPortraitView.h"
#include "app/view/parentsareaportrait/ParentsAreaPortraitView.h"

namespace kz {

void MainController::showFirstScreen() {
    // A family whose data cannot be read is no new family, and no account can be made for it now: the children play,
    // as the alert tells, without anything being saved.
    if (UserData::loggedIn || !DBManager::getInstance().canReadFamilyData()) {
        Debugger::log("MainController show home");
        showHome();
    } else if (Constants::FIRST_SESSION || Constants::ONBOARDING_PENDING) {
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
        const auto finish = [this] {
            Constants::ONBOARDING_PENDING = false;
            // A family of this version, which is not to be welcomed back from an earlier one after a log-out.
            Constants::HAS_SEEN_ONBOARDING_UPGRADE = true;
            DBManager::getInstance().flushToLocalDB();
            showHome();
        };
        onboarding->onCreateAccountSuccess.add(this, finish);
        onboarding->onLogin.add(this, finish);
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
