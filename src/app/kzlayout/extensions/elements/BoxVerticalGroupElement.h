#pragma once

#include "app/kzlayout/views/BaseLayoutView.h"

namespace kz {

// A layout view of its own on a rounded panel with a soft shadow, and perhaps a round icon on its top edge.
class BoxVerticalGroupElement : public DisplayElement {
public:
    BoxVerticalGroupElement();

    void setIcon(const Ref<DisplayObject>& icon);

    Color boxColor = 0xFFFFFF;
    // The inner padding, and the width of the corners.
    double rounded = 20;
    const Ref<BaseLayoutView> view;

    void prereflowCalc() override;
    void reflow() override;
    void measure() override;
    void postreflow() override;
    void dispose() override;

private:
    Ref<Shape> background;
    // What the background shows.
    std::tuple<Rect, Color, double> drawn;
    Ref<Sprite> iconContainer;
};

}  // namespace kz
