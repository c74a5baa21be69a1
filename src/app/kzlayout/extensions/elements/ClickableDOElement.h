#pragma once

#include "app/kzlayout/core/displayObjects/TapArea.h"
#include "app/kzlayout/extensions/elements/DisplayObjectElement.h"

namespace kz {

// A display object that takes taps up to a margin outside its bounds.
class ClickableDOElement : public DisplayObjectElement {
public:
    explicit ClickableDOElement(const Ref<DisplayObject>& object, int clickMargin = 0);

    // A button plays the tap sound.
    bool isButton = false;
    Signal<> onClick;

    void reflow() override;
    void onRemovedFromView() override { onClick.removeAll(); }

private:
    int clickMargin;
    Ref<TapArea> clickArea;
};

}  // namespace kz
