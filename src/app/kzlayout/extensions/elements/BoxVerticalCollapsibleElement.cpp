#include "app/kzlayout/extensions/elements/BoxVerticalCollapsibleElement.h"

#include "app/utils/global.h"

namespace kz {

BoxVerticalCollapsibleElement::BoxVerticalCollapsibleElement() : arrow(global::getMCMenu("MCBtnExpand")) {
    addChild(arrow);
    handCursor = true;
    showFolded(false);
    on(Event::click).add(this, [this] { setCollapsed(!collapsed); });
    view->onElementAdded.add(this, [this](DisplayElement& element) {
        if (!dynamic_cast<TextPElement*>(&element)) return;
        // The heading stays clear of the arrow.
        element.padding._right = rounded * 4;
        view->onElementAdded.remove(this);
    });
}

void BoxVerticalCollapsibleElement::setCollapsed(bool collapse) {
    showFolded(collapse);
    if (!parentView) return;
    for (const auto& element : parentView->elements()) {
        const auto other = element.as<BoxVerticalCollapsibleElement>();
        const bool isRival = other && other != this && !collapseGroup.empty() && other->collapseGroup == collapseGroup;
        if (isRival && !collapse) other->showFolded(true);
    }
    dispatchChangeEvent(true);
    if (!collapse) parentView->focusToElement(*this);
}

void BoxVerticalCollapsibleElement::showFolded(bool collapse) {
    collapsed = collapse;
    arrow->scaleY = collapse ? 1 : -1;
    bool isFirst = true;
    for (const auto& element : view->elements()) {
        if (!element->ignoreLayout) element->visible = std::exchange(isFirst, false) || !collapse;
    }
}

void BoxVerticalCollapsibleElement::reflow() {
    BoxVerticalGroupElement::reflow();
    arrow->setPosition({innerSize.right() - arrow->width() / 2 - rounded, innerSize.y + arrow->height() / 2 + rounded});
}

}  // namespace kz
