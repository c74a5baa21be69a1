/*
 * Hands the inner width down to the view's elements before they reflow, and finishes them
 * afterwards.
 */
#include "app/kzlayout/core/layouts/BaseLayout.h"

#include "app/kzlayout/views/BaseLayoutView.h"

namespace kz {

void BaseLayout::prereflowCalc() {
    BaseElement::prereflowCalc();
    for (const auto& element : view.elements()) {
        element->elementBounds.width = innerSize.width;
        element->prereflowCalc();
    }
}

void BaseLayout::postreflow() {
    for (const auto& element : view.elements()) element->postreflow();
    // A separate pass, so that no box is drawn before every element has finished.
    for (const auto& element : view.elements()) element->drawDebugLayer(view.drawDebug);
}

}  // namespace kz
