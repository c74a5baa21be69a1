/*
 * Works out an element's inner box and sends its change events.
 */
#include "app/kzlayout/core/elements/BaseElement.h"

#include "app/kzlayout/core/events/LayoutEvent.h"

namespace kz {

void BaseElement::prereflowCalc() {
    if (forceWidth > 0) {
        // Uses the old width, so it comes first: 200 forced into 300 gives x = 50.
        elementBounds.x = (elementBounds.width - forceWidth) / 2;
        elementBounds.width = forceWidth;
    }
    margins.bounds = padding.bounds = innerSize = elementBounds;
    // Needs padding.bounds set above, since percentages are taken of it.
    padding.applyToRect(innerSize);
}

void BaseElement::dispatchChangeEvent(bool instant) {
    dispatchEvent(instant ? LayoutEvent::ELEMENT_CHANGED_INSTANTLY : LayoutEvent::ELEMENT_MARKED_AS_CHANGED, true);
}

void BaseElement::dispatchStatusEvent() {
    dispatchEvent(LayoutEvent::ELEMENT_FORM_STATE_CHANGE, true);
}

}  // namespace kz
