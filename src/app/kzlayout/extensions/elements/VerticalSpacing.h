#pragma once

#include "app/kzlayout/core/elements/DisplayElement.h"

namespace kz {

// Empty room of at least a given height.
class VerticalSpacing : public DisplayElement {
public:
    explicit VerticalSpacing(double minHeight) : minHeight(minHeight) {}

    void measure() override {
        DisplayElement::measure();
        measuredSize.height = std::max(measuredSize.height, minHeight);
    }

private:
    double minHeight;
};

}  // namespace kz
