#pragma once

#include "app/kzlayout/core/navigator/NavigatorRouteNode.h"
#include "app/kzlayout/core/popups/PopupParams.h"
#include "app/kzlayout/views/ScrollLayoutView.h"
#include "app/utils/BordersHelper.h"
#include "app/utils/PositionHelper.h"

namespace kz {

class KZLayoutNavigator;
class NavigatorBaseView;
class PopupSystem;

// A portrait screen or pop-up: a column of elements in a scroll view. It lives for one showing.
class KZLayoutNavigatorScreen : public Sprite {
public:
    KZLayoutNavigatorScreen();

    // Builds the screen, which must be on the stage by now.
    void showIn(NavigatorBaseView& view);
    virtual void relayout();
    // Takes the screen off the display and ends all that it started, the wait for an answer included.
    virtual void handleRemoved();

    const Ref<ScrollLayoutView> scrollContainer;
    // Null for a pop-up.
    const NavigatorRouteNode* associatedRouteNode = nullptr;
    // Above 0, the content is a centred column of this width.
    double constrainWidth = -1;
    bool isPopup = false;
    // A pop-up without any has no close button.
    std::optional<PopupParams> popupParams;

protected:
    virtual void buildHeader() {}
    virtual void buildContent() {}
    virtual void buildFooter() {}
    virtual void handleAddedAndBuilt();
    // The place to set the layout's padding and spacing.
    virtual void preScrollContainerLayout() {}
    virtual void onNetworkStatusChange(bool /*available*/) {}

    // The view's own, for a pop-up too.
    [[nodiscard]] KZLayoutNavigator& navigator() const;
    [[nodiscard]] PopupSystem& popups() const;

    // Shows the loading overlay until endRequest. If the server cannot be reached, that comes by itself, and then
    // `onUnavailable`. Listen for the answer as `request`.
    void beginRequest(std::function<void()> onUnavailable);
    void endRequest();
    [[nodiscard]] bool isRequestPending() const { return requestPending; }

    NavigatorBaseView* parentView = nullptr;
    // The visible stage and its safe-area insets, in the view's space.
    PositionHelper screenPos;
    BordersHelper cutouts;
    Owner request;

private:
    bool requestPending = false;
};

}  // namespace kz
