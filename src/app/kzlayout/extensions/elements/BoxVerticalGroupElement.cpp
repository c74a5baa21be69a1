#include "app/kzlayout/extensions/elements/BoxVerticalGroupElement.h"

#include "app/kzlayout/styles.h"

namespace kz {
namespace {

constexpr double iconRadius = 50;
// The shadow fades as a blur of this reach would, over rings of equal width.
constexpr double shadowReach = 10;
constexpr int shadowRings = 5;
constexpr double shadowAlpha = 0.15;
// The innermost ring starts under the panel, so that no seam shows along its rounded corners.
constexpr double shadowTuck = 1;

// Fills the band between the panel grown by `inner` and grown by `outer`, round corners included. Each side is a fill
// of its own, so that the long straight ones are rectangles, which are painted far more quickly than curved fills.
void drawBand(Shape& shape, const Rect& panel, double radius, double inner, double outer, double alpha) {
    const double left = panel.x;
    const double top = panel.y;
    const double right = panel.right();
    const double bottom = panel.bottom();
    // The top side and then the bottom one, each with its two corners, between the levels where the corners end.
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? top : bottom;
        const double level = edge - side * radius;
        shape.beginFill(0x000000, alpha)
            .moveTo({left - outer, level})
            .curveTo({left - outer, edge + side * outer}, {left + radius, edge + side * outer})
            .lineTo({right - radius, edge + side * outer})
            .curveTo({right + outer, edge + side * outer}, {right + outer, level})
            .lineTo({right + inner, level})
            .curveTo({right + inner, edge + side * inner}, {right - radius, edge + side * inner})
            .lineTo({left + radius, edge + side * inner})
            .curveTo({left - inner, edge + side * inner}, {left - inner, level})
            .lineTo({left - outer, level});
    }
    for (const double x : {left - outer, right + inner}) {
        shape.beginFill(0x000000, alpha).drawRect({x, top + radius, outer - inner, bottom - top - 2 * radius});
    }
}

// Fills the panel as a rectangle between two rounded ends: the rectangle is painted far more quickly than one curved
// fill of the whole panel. The ends reach into it, so that no seam shows where they meet.
void drawPanel(Shape& shape, const Rect& panel, double radius, Color color) {
    const double reach = radius + shadowTuck;
    shape.beginFill(color).drawRect({panel.x, panel.y + radius, panel.width, panel.height - 2 * radius});
    for (const double side : {-1.0, 1.0}) {
        const double edge = side < 0 ? panel.y : panel.bottom();
        shape.beginFill(color)
            .moveTo({panel.x, edge - side * reach})
            .lineTo({panel.x, edge - side * radius})
            .curveTo({panel.x, edge}, {panel.x + radius, edge})
            .lineTo({panel.right() - radius, edge})
            .curveTo({panel.right(), edge}, {panel.right(), edge - side * radius})
            .lineTo({panel.right(), edge - side * reach})
            .lineTo({panel.x, edge - side * reach});
    }
}

}  // namespace

BoxVerticalGroupElement::BoxVerticalGroupElement() : view(add<BaseLayoutView>()), background(make<Shape>()) {
    addChildAt(background, 0);
    view->verticalLayout().spacing = 10;
    margins.setTopBottom(rounded / 2);
    padding.set(10);
}

void BoxVerticalGroupElement::setIcon(const Ref<DisplayObject>& icon) {
    removeChild(iconContainer);
    iconContainer = add<Sprite>();
    iconContainer->cacheAsBitmap = true;
    margins._top = rounded / 2 + iconRadius;

    const Rect own = icon->localBounds();
    icon->setScale(2 * iconRadius / std::max(own.width, own.height));
    icon->setPosition(own.center() * -icon->scaleX);
    iconContainer->addChild(icon);
    const auto disc = make<Shape>();
    disc->beginFill(0x000000).drawCircle({}, iconRadius);
    icon->setMask(disc);
    dispatchChangeEvent();
}

void BoxVerticalGroupElement::prereflowCalc() {
    DisplayElement::prereflowCalc();
    view->verticalLayout().padding.set(rounded, rounded, iconContainer ? iconRadius : rounded, rounded);
    view->setViewRect(innerSize, false);
}

void BoxVerticalGroupElement::reflow() {
    view->ForceRebuild();
    if (iconContainer) iconContainer->setPosition({innerSize.center().x, innerSize.y});
}

void BoxVerticalGroupElement::measure() {
    DisplayElement::measure();
    measuredSize.height = view->verticalLayout().contentHeight();
}

void BoxVerticalGroupElement::postreflow() {
    const Rect panel{innerSize.x, innerSize.y, innerSize.width, measuredSize.height};
    const std::tuple wanted{panel, boxColor, rounded};
    if (std::exchange(drawn, wanted) == wanted) return;
    // Drawn as bands rather than blurred: a blur makes a raster as large as the panel, and a page of such panels does
    // not stay in the raster cache while it scrolls.
    background->clear();
    const double radius = std::max(0.0, std::min({rounded / 2, panel.width / 2, panel.height / 2}));
    constexpr double bandWidth = shadowReach / shadowRings;
    for (int band = 0; band < shadowRings; ++band) {
        const double inner = band * bandWidth;
        const double fall = 1 - (inner + bandWidth / 2) / shadowReach;
        drawBand(*background, panel, radius, band == 0 ? -shadowTuck : inner, inner + bandWidth,
                 shadowAlpha * fall * fall / 2);
    }
    drawPanel(*background, panel, radius, boxColor);
}

void BoxVerticalGroupElement::dispose() {
    DisplayElement::dispose();
    view->dispose();
}

}  // namespace kz
