#pragma once

#include "app/kzlayout/core/data/Alignment.h"
#include "app/kzlayout/core/elements/BaseElement.h"

namespace kz {

class BaseLayoutView;

// The base of everything that a layout view stacks.
class DisplayElement : public BaseElement {
public:
    // Set by the view that adds the element, and holds it.
    BaseLayoutView* parentView = nullptr;
    // The element takes no room, and stands at the layout's inner top left corner.
    bool ignoreLayout = false;

    [[nodiscard]] Alignment::Horizontal hAlign() const { return horizontal; }
    [[nodiscard]] Alignment::Vertical vAlign() const { return vertical; }
    void setHAlign(Alignment::Horizontal alignment);
    void setVAlign(Alignment::Vertical alignment);

    // False keeps the view's form from being submitted.
    virtual bool canTrySubmitFormElement() { return true; }
    // While the element animates by itself, the layout neither reflows, measures nor moves it.
    [[nodiscard]] virtual bool isInTransition() const { return false; }
    // A filler, which is left out of the first stacking.
    [[nodiscard]] virtual bool isExpandable() const { return false; }

    virtual void onAddedToView() {}
    virtual void onRemovedFromView() {}

    // Outlines the element's three boxes and tints what it shows.
    void drawDebugLayer(bool draw);

protected:
    virtual void onAlignmentUpdated() {}
    // Whether the measured box holds this point of the stage.
    [[nodiscard]] bool isStagePointInside(Point point) const;

private:
    Alignment::Horizontal horizontal = Alignment::HALIGN_CENTER;
    Alignment::Vertical vertical = Alignment::VALIGN_MIDDLE;
    Ref<Sprite> debugOverlay;
};

}  // namespace kz
