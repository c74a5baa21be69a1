/*
 * Builds a screen's column once, then fits it to the visible stage whenever relayout is called. It
 * also ties the loading overlay to a pending request, so that removing the screen ends both.
 */
#include "app/kzlayout/core/navigator/KZLayoutNavigatorScreen.h"

#include "app/extensions/NetworkInfo_proxy.h"
#include "app/kzlayout/core/LoadingCover.h"
#include "app/model/api/APIManager.h"
#include "app/model/constants/Constants.h"
#include "app/view/NavigatorBaseView.h"

namespace kz {

KZLayoutNavigatorScreen::KZLayoutNavigatorScreen()
    : scrollContainer(add<ScrollLayoutView>(ScrollLayoutView::SCROLL_DIRECTION_VERTICAL)) {
    NetworkInfo_proxy::onNetworkChange.add(this, &KZLayoutNavigatorScreen::onNetworkStatusChange);
}

void KZLayoutNavigatorScreen::showIn(NavigatorBaseView& view) {
    parentView = &view;
    name = className();
    // The three build steps run between startLayout and endLayout, and the first relayout comes
    // only after them.
    scrollContainer->startLayout();
    buildHeader();
    buildContent();
    buildFooter();
    scrollContainer->endLayout();
    handleAddedAndBuilt();
}

void KZLayoutNavigatorScreen::handleAddedAndBuilt() {
    // The helpers need the view's space before relayout reads positions and insets from them.
    screenPos.setSpace(parentView);
    cutouts.setSpace(parentView);
    scrollContainer->onFormStatusChange.dispatch();
    relayout();
}

void KZLayoutNavigatorScreen::relayout() {
    screenPos.onRelayout();
    cutouts.onRelayout(Constants::CUTOUT);
    scrollContainer->setCutouts(cutouts.asBorders());
    // Runs after the insets are known and before the view rectangle is set, so padding set here
    // can depend on them.
    preScrollContainerLayout();
    const double width = constrainWidth > 0 ? constrainWidth : screenPos.width();
    // With the centre at 300 and a width of 480, the column starts at 60.
    scrollContainer->setViewRect({screenPos.centerX() - width / 2, 0, width, screenPos.bottom()});
}

void KZLayoutNavigatorScreen::handleRemoved() {
    endRequest();
    close();
    scrollContainer->dispose();
    removeFromParent();
}

KZLayoutNavigator& KZLayoutNavigatorScreen::navigator() const {
    return parentView->navigator;
}

PopupSystem& KZLayoutNavigatorScreen::popups() const {
    return parentView->popups;
}

void KZLayoutNavigatorScreen::beginRequest(std::function<void()> onUnavailable) {
    // An earlier request is ended first, so only one wait is open and its overlay is hidden before
    // the next is shown.
    endRequest();
    requestPending = true;
    if (LoadingCover::show) LoadingCover::show(true);
    APIManager::getInstance().APINotAvailable.addOnce(&request, [this, onUnavailable = std::move(onUnavailable)] {
        // Ended before the callback, which may therefore begin a new request without having it
        // cancelled here.
        endRequest();
        onUnavailable();
    });
}

void KZLayoutNavigatorScreen::endRequest() {
    request.cancelAll();
    // The flag is cleared as it is read, so the overlay is hidden once per request, and not at all
    // when none was pending.
    if (std::exchange(requestPending, false) && LoadingCover::show) LoadingCover::show(false);
}

}  // namespace kz
