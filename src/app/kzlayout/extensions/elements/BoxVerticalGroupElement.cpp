#include "app/kzlayout/extensions/elements/BoxVerticalGroupElement.h"

#include "app/kzlayout/styles.h"

namespace kz {
namespace {

constexpr double iconRadius = 50;

}  // namespace

BoxVerticalGroupElement::BoxVerticalGroupElement() : view(add<BaseLayoutView>()), background(make<Shape>()) {
    background->filters = {styles::dropShadowWide};
    addChildAt(background, 0);
    view->verticalLayout().spacing = 10;
    margins.setTopBottom(rounded / 2);
    padding.set(10);
}

void BoxVerticalGroupElement::setIcon(const Ref<DisplayObject>& icon) {
    removeChild(iconContainer);
    iconContainer = add<Sprite>();
    iconContainer->cacheAsBitmap = true;
    margins._top = rounded / 2 + iconRadius;

    const Rect own = icon->localBounds();
    icon->setScale(2 * iconRadius / std::max(own.width, own.height));
    icon->setPosition(own.center() * -icon->scaleX);
    iconContainer->addChild(icon);
    const auto disc = make<Shape>();
    disc->beginFill(0x000000).drawCircle({}, iconRadius);
    icon->setMask(disc);
    dispatchChangeEvent();
}

void BoxVerticalGroupElement::prereflowCalc() {
    DisplayElement::prereflowCalc();
    view->verticalLayout().padding.set(rounded, rounded, iconContainer ? iconRadius : rounded, rounded);
    view->setViewRect(innerSize, false);
}

void BoxVerticalGroupElement::reflow() {
    view->ForceRebuild();
    if (iconContainer) iconContainer->setPosition({innerSize.center().x, innerSize.y});
}

void BoxVerticalGroupElement::measure() {
    DisplayElement::measure();
    measuredSize.height = view->verticalLayout().contentHeight();
}

void BoxVerticalGroupElement::postreflow() {
    const Rect panel{innerSize.x, innerSize.y, innerSize.width, measuredSize.height};
    const std::tuple wanted{panel, boxColor, rounded};
    if (std::exchange(drawn, wanted) != wanted)
        background->clear().beginFill(boxColor).drawRoundRect(panel, rounded / 2);
}

void BoxVerticalGroupElement::dispose() {
    DisplayElement::dispose();
    view->dispose();
}

}  // namespace kz
