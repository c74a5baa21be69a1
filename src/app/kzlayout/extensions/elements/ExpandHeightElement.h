#pragma once

#include "app/kzlayout/views/BaseLayoutView.h"

namespace kz {

// A filler, which takes a share of the height that the other elements leave in the view.
class ExpandHeightElement : public DisplayElement {
public:
    explicit ExpandHeightElement(double factor) : factor(factor) {}

    [[nodiscard]] bool isExpandable() const override { return true; }
    void measure() override { measuredSize.height = 0; }

    bool onLayoutFirstReflow() override {
        if (!parentView->verticalLayout().allowExpandElements) return false;
        const double leftOver = parentView->getViewRect(true).height - parentView->getContentRect(true).height;
        measuredSize.height = std::max(0.0, (leftOver - keptFree) * factor);
        return measuredSize.height > 0;
    }

private:
    static constexpr double keptFree = 40;

    double factor;
};

}  // namespace kz
