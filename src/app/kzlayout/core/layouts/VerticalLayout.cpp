/*
 * Stacks the view's elements in one pass, or in two when an element asks for room after the first.
 * Each pass starts again from the inner top, so the second replaces the positions of the first.
 */
#include "app/kzlayout/core/layouts/VerticalLayout.h"

#include "app/kzlayout/views/BaseLayoutView.h"

namespace kz {

void VerticalLayout::reflow() {
    const auto eachAtRest = [this](auto step) {
        for (const auto& element : view.elements()) {
            if (!element->isInTransition()) step(*element);
        }
    };
    eachAtRest([](DisplayElement& element) { element.reflow(); });
    eachAtRest([](DisplayElement& element) { element.measure(); });
    reflowLayout(false);

    bool expanded = false;
    // `|=` does not short-circuit, so every element at rest is asked, even after one has said yes.
    eachAtRest([&](DisplayElement& element) { expanded |= element.onLayoutFirstReflow(); });
    if (expanded) reflowLayout(true);
}

void VerticalLayout::reflowLayout(bool withFillers) {
    double top = innerSize.y;
    lastElementBottomPos = 0;
    for (const auto& element : view.elements()) {
        if (!element->visible || (element->isExpandable() && !withFillers)) continue;
        Point place = innerSize.topLeft();
        if (!element->ignoreLayout) {
            place = {innerSize.x + element->margins.left(), top + element->margins.top()};
            // With top 10, margins 5 and 3, height 40 and spacing 8, the element stands at 15 and
            // the next starts from 66.
            top = lastElementBottomPos = place.y + element->measuredSize.height + spacing + element->margins.bottom();
        }
        // An element in transition is not moved, yet its room is counted above.
        if (!element->isInTransition()) element->setPosition(place);
    }
}

void VerticalLayout::measure() {
    measuredSize = {innerSize.x, innerSize.y, innerSize.width, lastElementBottomPos};
}

}  // namespace kz
