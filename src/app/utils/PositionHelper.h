#pragma once

#include "runtime/display/DisplayObject.h"

namespace kz {

// The visible stage in the space of a container, as of the last relayout at which that was on the stage.
class PositionHelper {
public:
    PositionHelper() { onRelayout(); }

    // Null is the stage. The space is the helper's owner or an ancestor of it, and so outlives it.
    void setSpace(const DisplayObject* container);
    void onRelayout();

    [[nodiscard]] const Rect& rect() const { return visible; }
    [[nodiscard]] double left() const { return visible.x; }
    [[nodiscard]] double top() const { return visible.y; }
    [[nodiscard]] double right() const { return visible.right(); }
    [[nodiscard]] double bottom() const { return visible.bottom(); }
    [[nodiscard]] double width() const { return visible.width; }
    [[nodiscard]] double height() const { return visible.height; }
    [[nodiscard]] double centerX() const { return visible.center().x; }
    [[nodiscard]] double centerY() const { return visible.center().y; }

private:
    const DisplayObject* space = nullptr;
    Rect visible;
};

}  // namespace kz
