/*
 * Stacks four layers and keeps the stage rectangle and insets current, from entering the stage
 * through every relayout signal.
 */
#include "app/view/BaseView.h"

#include "app/KivoZam.h"
#include "app/model/constants/Constants.h"

namespace kz {

BaseView::BaseView()
    : background(add<Sprite>()), content(add<Sprite>()), overlay(add<Sprite>()), loadingAnimation(add<Sprite>()) {
    on(Event::addedToStage).add(this, &BaseView::onAddedToStage);
    on(Event::removedFromStage).add(this, &BaseView::onRemovedFromStage);
    KivoZam::getInstance().onRelayout.add(this, &BaseView::relayout);
}

MainController& BaseView::mainController() {
    return *KivoZam::getInstance().getMainController();
}

void BaseView::onAddedToStage() {
    // Both helpers get their space before relayout uses them; that call is virtual, so a subclass
    // lays itself out here too.
    topViewPositionHelper.setSpace(this);
    cutouts.setSpace(this);
    relayout();
    later([this] { onFirstFrame(); });
}

void BaseView::relayout() {
    topViewPositionHelper.onRelayout();
    cutouts.onRelayout(Constants::CUTOUT);
}

void BaseView::scaleAllChildren(double scaleFactor) {
    for (const auto& child : children()) child->setScale(scaleFactor);
}

}  // namespace kz
