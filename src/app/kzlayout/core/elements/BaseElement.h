#pragma once

#include "app/kzlayout/core/data/Borders.h"
#include "runtime/display/Sprite.h"

namespace kz {

// Something that takes part in a layout pass: prereflowCalc, reflow, measure, postreflow. Its rectangles are in its
// own space.
class BaseElement : public Sprite {
public:
    // Above 0, the element is this wide, centred in the width that it was given.
    double forceWidth = -1;
    Borders margins;
    Borders padding;
    // The layout writes the width; the height is the element's own affair.
    Rect elementBounds;
    // `elementBounds` less `padding`.
    Rect innerSize;
    // What the layout stacks.
    Rect measuredSize;

    virtual void prereflowCalc();
    virtual void reflow() {}
    virtual void measure() { measuredSize = elementBounds; }
    virtual void postreflow() {}
    // Asked after the first stacking. True asks for a second.
    virtual bool onLayoutFirstReflow() { return false; }
    virtual void dispose() { close(); }

    // Has the views above lay out again: on their next frame, or before this returns.
    void dispatchChangeEvent(bool instant = false);
    void dispatchStatusEvent();
};

}  // namespace kz
