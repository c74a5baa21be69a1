#pragma once

#include "app/kzlayout/core/navigator/KZLayoutNavigator.h"
#include "app/kzlayout/core/popups/PopupSystem.h"
#include "app/view/BaseView.h"

namespace kz {

// The base of the portrait views: one screen at a time, chosen by route, and a pop-up layer over it.
class NavigatorBaseView : public BaseView {
public:
    NavigatorBaseView();

    void relayout() override;

    KZLayoutNavigator navigator{*this};
    PopupSystem popups{*this};

protected:
    // The view and its content layer are on the stage, so screens can be built.
    virtual void showFirstScreen() = 0;
    // After every goTo and reload, before the view lays itself out again.
    virtual void onNavigate() {}
    void onDispose() override;
};

}  // namespace kz
