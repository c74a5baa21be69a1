#include "app/kzlayout/views/ScrollLayoutView.h"

#include "app/kzlayout/core/LoadingCover.h"
#include "app/kzlayout/core/events/LayoutEvent.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// The share of the remaining distance that a frame covers.
constexpr double easingFactor = 0.2;
// A release carries the view on by this many times the drag's last step.
constexpr double momentum = 4;

// Whole units keep text sharp. A step that rounds to nothing would never arrive, so it goes all the way.
double easedTowards(double from, double to) {
    const double next = nearest(from + easingFactor * (to - from));
    return next == nearest(from) ? nearest(to) : next;
}

}  // namespace

void ScrollLayoutView::onAddedToStage() {
    BaseLayoutView::onAddedToStage();
    gesture = make<TransformGesture>(stage());
    gesture->changed.add(this, &ScrollLayoutView::onMove);
    gesture->ended.add(this, &ScrollLayoutView::onMoveEnd);
    gesture->began.add(this, [this] { lastMoveGestureOffset = {}; });
    stage().on(Event::wheel).add(&stay, [this](const Event& wheel) { onWheel(wheel); });
}

void ScrollLayoutView::onRemovedFromStage() {
    BaseLayoutView::onRemovedFromStage();
    std::exchange(gesture, nullptr)->dispose();
}

void ScrollLayoutView::endLayout() {
    BaseLayoutView::endLayout();
    doInitPosition = true;
}

void ScrollLayoutView::focusToElement(const DisplayElement& element) {
    if (direction == SCROLL_NONE) return;
    scrollPosition.y = verticalLayout().padding.top() - element.y;
    clampPosition();
}

void ScrollLayoutView::onFrame() {
    BaseLayoutView::onFrame();
    if (direction == SCROLL_NONE) return;
    if (std::exchange(doInitPosition, false)) {
        scrollPosition.y = getViewRect(true).y;
        return moveTo(scrollPosition);
    }
    if (manuallyScrolling || !takesInput()) return;
    // The content may have become shorter, as when an answer is folded away.
    clampPosition();
    moveTo({easedTowards(x, scrollPosition.x), easedTowards(y, scrollPosition.y)});
}

bool ScrollLayoutView::takesInput() const {
    return direction != SCROLL_NONE && !LoadingCover::isUp;
}

Point ScrollLayoutView::scrollingPartOf(Point offset) const {
    const Point local = parent()->globalToLocal(offset) - parent()->globalToLocal({});
    return {direction == SCROLL_DIRECTION_VERTICAL ? 0 : local.x,
            direction == SCROLL_DIRECTION_HORIZONTAL ? 0 : local.y};
}

void ScrollLayoutView::onMove(Point offset) {
    if (!takesInput()) return;
    // A finger that catches the content while it glides holds it where it is.
    if (!std::exchange(manuallyScrolling, true)) scrollPosition = position();
    lastMoveGestureOffset = scrollingPartOf(offset);
    scrollPosition = scrollPosition + lastMoveGestureOffset;
    moveTo(scrollPosition);
}

void ScrollLayoutView::onMoveEnd() {
    if (!std::exchange(manuallyScrolling, false)) return;
    scrollPosition = scrollPosition + Point{lastMoveGestureOffset.x, lastMoveGestureOffset.y * momentum};
    clampPosition();
}

void ScrollLayoutView::onWheel(const Event& wheel) {
    if (!takesInput()) return;
    scrollPosition = scrollPosition + scrollingPartOf({0, wheel.wheelDelta});
    clampPosition();
}

void ScrollLayoutView::moveTo(Point place) {
    if (place == position()) return;
    setPosition(place);
    dispatchEvent(LayoutEvent::LAYOUT_SCROLL, true);
}

void ScrollLayoutView::clampPosition() {
    const Rect area = getViewRect(true);
    const double lowest = area.bottom() - verticalLayout().contentHeight();
    scrollPosition.y = lowest > 0 ? area.y : std::max(lowest, std::min(scrollPosition.y, area.y));
}

}  // namespace kz
