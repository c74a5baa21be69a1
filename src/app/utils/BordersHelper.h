#pragma once

#include "app/kzlayout/core/data/Borders.h"
#include "platform/Device.h"
#include "runtime/display/DisplayObject.h"

namespace kz {

// The safe-area insets in the space of a container. They are converted as points, so a shifted space shifts them too.
class BordersHelper {
public:
    // Null is the stage. The space is the helper's owner or an ancestor of it, and so outlives it.
    void setSpace(const DisplayObject* container);
    void onRelayout(const SafeAreaInsets& stageInsets);

    [[nodiscard]] const Borders& asBorders() const { return converted; }
    [[nodiscard]] double left() const { return converted.left(); }
    [[nodiscard]] double top() const { return converted.top(); }
    [[nodiscard]] double right() const { return converted.right(); }
    [[nodiscard]] double bottom() const { return converted.bottom(); }

private:
    const DisplayObject* space = nullptr;
    Borders converted;
    std::optional<SafeAreaInsets> lastInsets;
};

}  // namespace kz
