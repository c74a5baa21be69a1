/*
 * Opens the update notice as its first pop-up and reports a log-in or a new account by one signal.
 */
#include "app/view/appupdateviews/KZAppUpgradeView.h"

#include "app/model/DBManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "app/view/appupdateviews/PopupAppUpdate.h"

namespace kz {

KZAppUpgradeView::KZAppUpgradeView() : PopupFormHost(popups) {
    background->addChild(global::getMCMenu("UpgradeBG"));
}

void KZAppUpgradeView::showFirstScreen() {
    popups.startPopup<PopupAppUpdate>(PopupSystem::TYPE_FORM);
}

void KZAppUpgradeView::relayout() {
    NavigatorBaseView::relayout();
    background->setPosition(topViewPositionHelper.rect().center());
    // The picture is centred on the stage and fills its height.
    background->setScale(topViewPositionHelper.height() / background->localBounds().height);
}

void KZAppUpgradeView::onDispose() {
    // Set before the flush, and on disposal, whichever way the view is left.
    Constants::HAS_SEEN_ONBOARDING_UPGRADE = true;
    DBManager::getInstance().flushToLocalDB();
    NavigatorBaseView::onDispose();
}

}  // namespace kz
