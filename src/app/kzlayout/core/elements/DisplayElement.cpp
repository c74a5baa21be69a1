/*
 * Keeps an element's alignment, tests stage points against its measured box, and draws a debug
 * overlay. A subclass hears of an alignment through onAlignmentUpdated, which also runs when the
 * value set is the one already held.
 */
#include "app/kzlayout/core/elements/DisplayElement.h"

#include "runtime/display/Shape.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

// Containers are descended into and not tinted themselves, so nested ones do not darken the
// result. A hidden container hides its whole branch.
void tintLeaves(const Sprite& container, const Sprite& space, Shape& canvas) {
    for (const auto& child : container.children()) {
        if (!child->visible) continue;
        if (const auto inner = child.as<Sprite>()) {
            tintLeaves(*inner, space, canvas);
        } else {
            canvas.beginFill(0x00FF00, 0.2).drawRect(child->boundsIn(space)).endFill();
        }
    }
}

}  // namespace

void DisplayElement::setHAlign(Alignment::Horizontal alignment) {
    horizontal = alignment;
    onAlignmentUpdated();
}

void DisplayElement::setVAlign(Alignment::Vertical alignment) {
    vertical = alignment;
    onAlignmentUpdated();
}

bool DisplayElement::isStagePointInside(Point point) const {
    return isOnStage() && stageMatrix().mapBox(measuredSize).contains(point);
}

void DisplayElement::drawDebugLayer(bool draw) {
    // The old overlay goes before the leaves are walked; otherwise its own label would be tinted
    // too.
    removeChild(std::exchange(debugOverlay, nullptr));
    if (!draw) return;
    const auto canvas = make<Shape>();
    tintLeaves(*this, *this, *canvas);
    canvas->lineStyle(1, 0x000000).drawRect(elementBounds);
    canvas->lineStyle(1, 0xFF0000).drawRect(innerSize);
    canvas->lineStyle(1, 0x0000FF).drawRect(measuredSize);

    // Added after the walk, and so on top of the element's other children.
    debugOverlay = add<Sprite>();
    debugOverlay->setTouchEnabled(false);
    debugOverlay->addChild(canvas);
    const auto label = debugOverlay->add<TextField>(TextFormat{.align = TextAlign::right});
    label->setText(className());
    label->setWidth(measuredSize.width);
    label->setPosition({measuredSize.x, measuredSize.bottom()});
}

}  // namespace kz
