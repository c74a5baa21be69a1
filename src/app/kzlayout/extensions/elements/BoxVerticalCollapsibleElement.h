#pragma once

#include "app/kzlayout/extensions/elements/BoxVerticalGroupElement.h"

namespace kz {

// A box that a tap folds to its first element and unfolds again.
class BoxVerticalCollapsibleElement : public BoxVerticalGroupElement {
public:
    BoxVerticalCollapsibleElement();

    [[nodiscard]] bool isCollapsed() const { return collapsed; }
    // Lays the parent view out at once. Unfolding folds the rest of the group and scrolls to this box.
    void setCollapsed(bool collapse);

    // Of a view's boxes with the same group, at most one is open. Empty is no group.
    std::string collapseGroup;

    void reflow() override;

private:
    void showFolded(bool collapse);

    Ref<MovieClip> arrow;
    bool collapsed = false;
};

}  // namespace kz
