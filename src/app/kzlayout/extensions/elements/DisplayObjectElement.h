#pragma once

#include "app/kzlayout/core/elements/DisplayElement.h"

namespace kz {

// Aligns one display object in its box, which is as high as the object unless a height is set before the first pass.
class DisplayObjectElement : public DisplayElement {
public:
    explicit DisplayObjectElement(const Ref<DisplayObject>& object);

    // Scales the object to fit the box.
    bool autoSize = false;

    void prereflowCalc() override;
    void reflow() override;

protected:
    const Ref<DisplayObject> object;
};

}  // namespace kz
