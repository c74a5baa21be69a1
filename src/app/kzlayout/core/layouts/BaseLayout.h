#pragma once

#include "app/kzlayout/core/elements/BaseElement.h"

namespace kz {

class BaseLayoutView;

// Lays out the elements of the view that owns it. Its `padding` is that of the view's content.
class BaseLayout : public BaseElement {
public:
    explicit BaseLayout(const BaseLayoutView& view) : view(view) {}

    void prereflowCalc() override;
    void postreflow() override;

protected:
    const BaseLayoutView& view;
};

}  // namespace kz
