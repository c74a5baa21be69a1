#pragma once

#include "app/kzlayout/views/BaseLayoutView.h"
#include "runtime/input/TransformGesture.h"

namespace kz {

// A layout view that follows a drag anywhere on the stage, by moving itself, and then eases back within its content.
class ScrollLayoutView : public BaseLayoutView {
public:
    enum Direction { SCROLL_NONE, SCROLL_DIRECTION_BOTH, SCROLL_DIRECTION_VERTICAL, SCROLL_DIRECTION_HORIZONTAL };

    explicit ScrollLayoutView(Direction direction) : direction(direction) {}

    void setDirection(Direction allowed) { direction = allowed; }
    // Empty off the stage.
    [[nodiscard]] const Ref<TransformGesture>& scrollGesture() const { return gesture; }

    // The next frame starts at the top of the content.
    void endLayout() override;
    // Eases the element's top to the top of the content area.
    void focusToElement(const DisplayElement& element) override;

protected:
    void onAddedToStage() override;
    void onRemovedFromStage() override;
    void onFrame() override;

private:
    [[nodiscard]] bool takesInput() const;
    // Of an offset on the stage, the part that scrolls, in the parent's units.
    [[nodiscard]] Point scrollingPartOf(Point offset) const;
    void onMove(Point offset);
    void onMoveEnd();
    void onWheel(const Event& wheel);
    void moveTo(Point place);
    void clampPosition();

    Direction direction;
    Ref<TransformGesture> gesture;
    // Where the view is heading.
    Point scrollPosition;
    Point lastMoveGestureOffset;
    bool manuallyScrolling = false;
    bool doInitPosition = false;
};

}  // namespace kz
