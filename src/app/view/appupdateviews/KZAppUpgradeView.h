#pragma once

#include "app/view/NavigatorBaseView.h"
#include "app/view/onboarding/AccountFormHost.h"

namespace kz {

// Tells a family that has used the app without a parent account that it now needs one. It is shown until it has been
// left once, which only a new account or a log-in does.
class KZAppUpgradeView : public NavigatorBaseView, public PopupFormHost {
public:
    KZAppUpgradeView();

    void relayout() override;
    void onLoginSuccess() override { onLoginOrCreated.dispatch(); }
    void onCreateSuccess() override { onLoginOrCreated.dispatch(); }

    Signal<> onLoginOrCreated;

protected:
    void showFirstScreen() override;
    void onDispose() override;
};

}  // namespace kz
