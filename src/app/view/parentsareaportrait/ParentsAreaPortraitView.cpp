#include "app/view/parentsareaportrait/ParentsAreaPortraitView.h"

#include "app/model/dataschemes/UserData.h"
#include "app/utils/AndroidHelper.h"
#include "app/utils/global.h"
#include "app/view/parentsareaportrait/PAreaAide.h"
#include "app/view/parentsareaportrait/PAreaEnfants.h"
#include "app/view/parentsareaportrait/PAreaMethode.h"
#include "app/view/parentsareaportrait/PAreaParents.h"

namespace kz {

ParentsAreaPortraitView::ParentsAreaPortraitView()
    : PopupFormHost(popups), header(overlay->add<NavHeader>()), tabNavigator(overlay->add<TabNavigator>(navigator)) {
    // Above the pop-ups and below the loading overlay, so that its back button leaves as the back key does, even
    // from the log-in form that follows a log-out and cannot be closed. The tabs stay under the pop-ups.
    addChildAt(header, numChildren() - 1);
    header->onBack.add(this, [this] { onClose.dispatch(); });
    AndroidHelper::instance().onBackAndroid(this).addOnce(this, [this] { onClose.dispatch(); });

    const auto titled = [](const std::string& key) { return NavParams{global::getText("ParentsSection." + key)}; };
    navigator.setRoute<PAreaParents>("parents/parents", titled("account_title"));
    if (!UserData::accountList.empty()) navigator.setRoute<PAreaEnfants>("parents/enfants", titled("children_title"));
    navigator.setRoute<PAreaMethode>("parents/methode", titled("method_tabTitle"));
    navigator.setRoute<PAreaAide>("parents/aide", titled("support_title"));

    tabNavigator->mapButtonIntToNavPath(TabNavigatorButton::ICON_PARENTS, "parents/parents");
    tabNavigator->mapButtonIntToNavPath(TabNavigatorButton::ICON_ENFANTS, "parents/enfants");
    tabNavigator->mapButtonIntToNavPath(TabNavigatorButton::ICON_METHODE, "parents/methode");
    tabNavigator->mapButtonIntToNavPath(TabNavigatorButton::ICON_AIDE, "parents/aide");
}

void ParentsAreaPortraitView::showFirstScreen() {
    navigator.goTo("parents/parents");
}

void ParentsAreaPortraitView::onNavigate() {
    header->setTitle(navigator.getCurrentScreen()->associatedRouteNode->navParams.title);
}

void ParentsAreaPortraitView::relayout() {
    if (const auto& screen = navigator.getCurrentScreen()) {
        VerticalLayout& layout = screen->scrollContainer->verticalLayout();
        layout.spacing = 10;
        layout.padding.set("5%", "5%", header->baseHeight(), tabNavigator->baseHeight() + 40);
    }
    CloudPortraitView::relayout();
    // A pop-up opened from now on stays clear of the header, which lies above it.
    popups.keptClearAtTop = header->baseHeight() + cutouts.top();

    const Rect& visibleArea = topViewPositionHelper.rect();
    // A little above the edge, so that rounding leaves no gap.
    header->setPosition({visibleArea.x, visibleArea.y - 2});
    header->topMargin = cutouts.top();
    header->layout(visibleArea.width);
    tabNavigator->setPosition({visibleArea.x, visibleArea.bottom() - cutouts.bottom()});
    tabNavigator->layout(visibleArea.width);
}

void ParentsAreaPortraitView::onLoginSuccess() {
    popups.closePopup();
    navigator.reload();
}

void ParentsAreaPortraitView::onPasswordResetLeft() {
    after(1ms, [this] { navigator.reload(); });
}

}  // namespace kz
