#pragma once

#include "app/kzlayout/core/layouts/BaseLayout.h"

namespace kz {

// Stacks a view's visible elements from top to bottom.
class VerticalLayout : public BaseLayout {
public:
    using BaseLayout::BaseLayout;

    // After every stacked element, the last one included.
    double spacing = 0;
    // Whether fillers may take the height that is left over.
    bool allowExpandElements = true;

    // The bottom of the content, in the view's space.
    [[nodiscard]] double contentHeight() const { return lastElementBottomPos + padding.bottom(); }

    void reflow() override;
    void measure() override;

private:
    void reflowLayout(bool withFillers);

    double lastElementBottomPos = 0;
};

}  // namespace kz
