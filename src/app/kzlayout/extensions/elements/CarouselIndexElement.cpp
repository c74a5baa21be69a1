#include "app/kzlayout/extensions/elements/CarouselIndexElement.h"

#include "app/utils/global.h"

namespace kz {
namespace {

constexpr double gap = 5;
constexpr double arrowTouchSize = 50;

}  // namespace

CarouselIndexElement::CarouselIndexElement(const Ref<CarouselElement>& carousel)
    : carousel(carousel), leftArrow(addArrow("CarouselIndexLeft", -1)), rightArrow(addArrow("CarouselIndexRight", 1)) {
    carousel->onPageAdd.add(this, &CarouselIndexElement::buildDots);
    carousel->onPageChange.add(this, &CarouselIndexElement::showPage);
    buildDots();
}

Ref<MovieClip> CarouselIndexElement::addArrow(std::string_view clipName, int direction) {
    auto arrow = global::getMCMenu(clipName);
    arrow->name = clipName;
    arrow->add<TapArea>()->cover(Rect{}.grown(arrowTouchSize / 2));
    arrow->on(Event::click).add(this, [this, direction] { carousel->doChangeFromIndex(direction); });
    addChild(arrow);
    return arrow;
}

void CarouselIndexElement::buildDots() {
    for (const auto& dot : std::exchange(dots, {})) removeChild(dot);
    while (std::ssize(dots) < carousel->numPages())
        addChildAt(dots.emplace_back(global::getMCMenu("CarouselIndex")), 0);
    showPage(carousel->currentPage());
}

void CarouselIndexElement::showPage(int page) {
    for (int i = 0; i < std::ssize(dots); ++i) dots[i]->gotoAndStop(i == page ? 2 : 1);
    leftArrow->visible = page > 0;
    rightArrow->visible = page < carousel->numPages() - 1;
}

void CarouselIndexElement::prereflowCalc() {
    elementBounds.height = leftArrow->height();
    DisplayElement::prereflowCalc();
}

void CarouselIndexElement::reflow() {
    // The arrows take the places before the first dot and after the last.
    const Point step{dots.empty() ? arrowTouchSize : dots.front()->width() + gap, 0};
    Point place = elementBounds.center() - step * ((carousel->numPages() + 1) / 2.0);
    leftArrow->setPosition(place);
    for (const auto& dot : dots) dot->setPosition(place = place + step);
    rightArrow->setPosition(place + step);
}

}  // namespace kz
