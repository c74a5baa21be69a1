/*
 * Ties route changes to a new layout and builds the first screen once the content layer reaches
 * the stage.
 */
#include "app/view/NavigatorBaseView.h"

namespace kz {

NavigatorBaseView::NavigatorBaseView() {
    navigator.onNavigate.add(this, &NavigatorBaseView::onNavigate);
    navigator.onNavigate.add(this, &NavigatorBaseView::relayout);
    content->on(Event::addedToStage).add(this, &NavigatorBaseView::showFirstScreen);
    // Adding the layer again moves it to the front.
    addChild(loadingAnimation);
}

void NavigatorBaseView::relayout() {
    BaseView::relayout();
    navigator.relayout();
    popups.relayout();
}

void NavigatorBaseView::onDispose() {
    popups.dispose();
    navigator.dispose();
}

}  // namespace kz
