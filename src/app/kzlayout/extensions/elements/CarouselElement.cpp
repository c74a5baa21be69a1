#include "app/kzlayout/extensions/elements/CarouselElement.h"

#include "app/kzlayout/views/ScrollLayoutView.h"
#include "runtime/display/Stage.h"

namespace kz {
namespace {

// In stage pixels.
constexpr double swipeThreshold = 20;
constexpr Seconds longestSwipe = 500ms;
// Out, and as long again in.
constexpr Seconds slideTime = 250ms;

}  // namespace

void CarouselElement::addPage(const Ref<BaseLayoutView>& page) {
    // Every page stays on the stage, hidden, so that all can be measured before they are first shown.
    addChild(page);
    pages.push_back(page);
    index = 0;
    onPageAdd.dispatch();
    killTweens(shown);
    showCurrentPage();
    arrive();
}

void CarouselElement::doChangeFromIndex(int direction) {
    if (direction == 0 || numPages() < 2) return;
    index = (index + direction + numPages()) % numPages();
    sliding = true;
    const double distance = direction * elementBounds.width;
    tween(shown, slideTime).x(-distance).then([this, distance] {
        showCurrentPage();
        shown->x = distance;
        tween(shown, slideTime).x(0).then([this] { arrive(); });
    });
}

void CarouselElement::showCurrentPage() {
    shown = pages[index];
    shown->x = 0;
    for (const auto& page : pages) page->visible = page == shown;
}

void CarouselElement::arrive() {
    onPageChange.dispatch(index);
    sliding = false;
    dispatchChangeEvent();
}

void CarouselElement::onSwipe(const SwipeGesture::Swipe& swipe) {
    if (sliding || std::abs(swipe.offset.y) > swipeThreshold || !isStagePointInside(swipe.location)) return;
    if (std::abs(swipe.offset.x) > swipeThreshold) doChangeFromIndex(swipe.offset.x < 0 ? 1 : -1);
}

void CarouselElement::prereflowCalc() {
    for (const auto& page : pages) {
        page->setViewRect(elementBounds, false);
        page->ForceRebuild();
    }
}

void CarouselElement::measure() {
    DisplayElement::measure();
    for (const auto& page : pages) {
        if (!fixedHeight && page != shown) continue;
        measuredSize.height = std::max(measuredSize.height, page->verticalLayout().measuredSize.height);
    }
}

void CarouselElement::onAddedToView() {
    swipes = make<SwipeGesture>(stage(), SwipeGesture::Direction::horizontal, longestSwipe);
    swipes->recognized.add(this, &CarouselElement::onSwipe);
    if (const auto* scroller = dynamic_cast<ScrollLayoutView*>(parentView)) {
        scroller->scrollGesture()->requireGestureToFail(swipes);
    }
}

void CarouselElement::onRemovedFromView() {
    swipes->dispose();
}

void CarouselElement::dispose() {
    DisplayElement::dispose();
    for (const auto& page : pages) page->dispose();
}

}  // namespace kz
