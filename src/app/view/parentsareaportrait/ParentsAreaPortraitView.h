#pragma once

#include "app/kzlayout/extensions/navigator/NavHeader.h"
#include "app/kzlayout/extensions/navigator/TabNavigator.h"
#include "app/view/CloudPortraitView.h"
#include "app/view/onboarding/AccountFormHost.h"

namespace kz {

// The grown-ups' side of the app: the account, the children's progress, the method and help, as four tabs.
class ParentsAreaPortraitView : public CloudPortraitView, public PopupFormHost {
public:
    ParentsAreaPortraitView();

    void relayout() override;
    void onLoginSuccess() override;
    void onCreateSuccess() override { onLoginSuccess(); }
    void onPasswordResetLeft() override;

    // The header's back button.
    Signal<> onClose;

protected:
    void showFirstScreen() override;
    void onNavigate() override;

private:
    Ref<NavHeader> header;
    Ref<TabNavigator> tabNavigator;
};

}  // namespace kz
