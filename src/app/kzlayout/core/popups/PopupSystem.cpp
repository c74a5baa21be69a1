/*
 * Shows one pop-up at a time, with a dimmed backdrop, a white frame, a header picture and a close
 * button. Opening closes the previous pop-up, hooks drawFrame to the scroll container's rebuilds,
 * and then builds and sizes the new one. The frame is thus drawn from content that has been laid
 * out. Closing can lead to a delayed reload of the screen below.
 */
#include "app/kzlayout/core/popups/PopupSystem.h"

#include "app/utils/global.h"
#include "app/view/NavigatorBaseView.h"

namespace kz {
namespace {

constexpr double popupWidthFactor = 0.8;
constexpr double headerScale = 0.2;
constexpr double cornerRadius = 20;
// Kept free, above and below together, around a pop-up that had to be scaled down.
constexpr double marginWhenScaled = 100;

}  // namespace

// The layers are added from back to front: dim, frame, header, and then the close button on top.
PopupSystem::PopupSystem(NavigatorBaseView& parentView)
    : parentView(parentView),
      layer(parentView.add<Sprite>()),
      dim(layer->add<Shape>()),
      frameContainer(layer->add<Sprite>()),
      frame(frameContainer->add<Shape>()),
      closeButton(global::getMCMenu("MCBtnCloseRed")),
      header(layer->add<Sprite>()) {
    layer->name = "popups";
    layer->visible = false;
    layer->addChild(closeButton);
    closeButton->name = "btnClose";
    closeButton->handCursor = true;
    closeButton->on(Event::click).add(this, [this] { closePopup(true); });
}

void PopupSystem::open(const Ref<KZLayoutNavigatorScreen>& popup, Type type, const std::optional<PopupParams>& params) {
    closePopup();
    header->removeChildren();
    const auto picture = global::getBitmapMenu("kivoheader" + std::to_string(type));
    picture->setScale(headerScale);
    // Puts the picture's bottom centre at the header's origin, so that drawFrame can stand it on
    // the frame's top edge by placing that one point.
    picture->setPosition({-picture->width() / 2, -picture->height()});
    header->addChild(picture);

    currentPopup = popup;
    popup->isPopup = true;
    popup->popupParams = params;
    popup->scrollContainer->setDirection(ScrollLayoutView::SCROLL_NONE);
    // Without fillers the content keeps its own height, and the frame is drawn around that.
    popup->scrollContainer->verticalLayout().allowExpandElements = false;
    frameContainer->addChild(popup);
    // Hooked up before showIn, so that no rebuild during the building is missed.
    popup->scrollContainer->onRebuild.add(this, &PopupSystem::drawFrame);
    popup->showIn(parentView);
    relayout();
}

void PopupSystem::relayout() {
    if (!currentPopup) return;
    // Written anew at each relayout, over any width that the screen chose for itself.
    currentPopup->constrainWidth = popupWidthFactor * parentView.topViewPositionHelper.width();
    currentPopup->relayout();
}

void PopupSystem::drawFrame() {
    const Rect& visible = parentView.topViewPositionHelper.rect();
    layer->visible = true;
    dim->clear().beginFill(0x151E34, 0.5).drawRect(visible);
    const Rect screen{visible.x, visible.y + keptClearAtTop, visible.width, visible.height - keptClearAtTop};

    const Rect content = currentPopup->scrollContainer->getContentRect(false);
    frame->clear().beginFill(0xFFFFFF).drawRoundRect(content, cornerRadius);
    // The frame is centred, so the header's height is needed below it as well.
    const bool fits = content.height + 2 * header->height() <= screen.height;
    // With content 1000 high, a header of 100 and a screen of 900, 1200 does not fit, and the
    // scale is 900 / 1200 = 0.75.
    const double scale = fits ? 1 : screen.height / (content.height + header->height() + marginWhenScaled);
    frameContainer->setScale(scale);
    // Scaling works from the container's origin, so the scaled centre of the content is subtracted
    // to bring it to the screen's centre.
    frameContainer->setPosition(screen.center() - content.center() * scale);

    // The header and the button are outside the scaled container. They keep their size and need
    // the frame's box in the layer's space.
    const Rect shown = frameContainer->matrix().mapBox(content);
    header->setPosition({shown.center().x, shown.y});
    closeButton->setPosition({shown.right() - closeButton->width() / 4, shown.y + closeButton->height() / 4});
    closeButton->visible = currentPopup->popupParams && currentPopup->popupParams->closable;
}

void PopupSystem::closePopup(bool isUserAction) {
    layer->visible = false;
    // Cleared before any callback runs, so a nested close finds nothing to do. The local reference
    // keeps the pop-up, and the params read below, alive until the end.
    const auto popup = std::exchange(currentPopup, nullptr);
    if (!popup) return;
    popup->handleRemoved();
    if (!popup->popupParams) return;

    const PopupParams& params = *popup->popupParams;
    if (isUserAction && params.closeCallback) params.closeCallback();
    if (!params.shouldRebuildParent || !params.shouldRebuildParent(isUserAction)) return;
    // Several closes before the timer fires lead to one reload.
    if (std::exchange(rebuildingParent, true)) return;
    after(1ms, [this] {
        rebuildingParent = false;
        parentView.navigator.reload();
    });
}

void PopupSystem::dispose() {
    close();
    pendingStart.close();
    // Not a user action: closeCallback is skipped, but shouldRebuildParent is still asked.
    closePopup();
    layer->removeFromParent();
}

}  // namespace kz
