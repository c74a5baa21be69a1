/*
 * Pauses the sound library from entering the stage until disposal, and fits the sky to the stage's
 * width.
 */
#include "app/view/CloudPortraitView.h"

#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz {

CloudPortraitView::CloudPortraitView() {
    background->addChild(global::getMCMenu("MenuCloudBG"));
}

void CloudPortraitView::onAddedToStage() {
    NavigatorBaseView::onAddedToStage();
    soundLibrary().pauseAll();
}

void CloudPortraitView::onDispose() {
    NavigatorBaseView::onDispose();
    soundLibrary().resumeAll();
}

void CloudPortraitView::relayout() {
    NavigatorBaseView::relayout();
    // The base relayout has just refreshed this rectangle; read any earlier, it would be the old
    // one.
    background->setPosition(topViewPositionHelper.rect().topLeft());
    background->setScale(topViewPositionHelper.width() / Constants::REFERENCE_PORTRAIT_WIDTH);
}

}  // namespace kz
