#include "app/kzlayout/extensions/elements/DisplayObjectElement.h"

namespace kz {

DisplayObjectElement::DisplayObjectElement(const Ref<DisplayObject>& object) : object(object) {
    addChild(object);
}

void DisplayObjectElement::prereflowCalc() {
    if (elementBounds.height < 1) elementBounds.height = object->height();
    DisplayElement::prereflowCalc();
}

void DisplayObjectElement::reflow() {
    if (const Rect own = object->localBounds(); autoSize && !own.isEmpty()) {
        object->setScale(std::min(elementBounds.width / own.width, elementBounds.height / own.height));
    }
    constexpr std::array shareOfSpareRoom{0.0, 0.5, 1.0};
    const Rect box = object->bounds();
    object->x += innerSize.x + (innerSize.width - box.width) * shareOfSpareRoom[hAlign()] - box.x;
    object->y += innerSize.y + (innerSize.height - box.height) * shareOfSpareRoom[vAlign()] - box.y;
}

}  // namespace kz
