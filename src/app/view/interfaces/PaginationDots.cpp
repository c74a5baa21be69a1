/*
 * Builds a row of theme dots, centred at the foot of the screen, and redraws it whenever a card
 * strip reports a new current card.
 */
#include "app/view/interfaces/PaginationDots.h"

#include "app/utils/ResolutionTools.h"
#include "app/utils/global.h"
#include "app/view/interfaces/CardStrip.h"

namespace kz {
namespace {

constexpr int dotGap = 9;
constexpr int dotsMarginPixels = 50;

}  // namespace

PaginationDots::PaginationDots(int count) {
    for (int index = 0; index < count; ++index) {
        const auto dot = global::getMCInterface("ThemePaginationUI");
        dot->x = index * (dot->width() + ResolutionTools::posX(dotGap));
        addChild(dot);
    }
    name = "dots";
    setTouchEnabled(false);
    ResolutionTools::center(this);
    ResolutionTools::align(this, ResolutionTools::BOTTOM, dotsMarginPixels);
}

void PaginationDots::mark(int current) {
    for (int index = 0; const auto& child : children()) {
        const auto dot = child.as<MovieClip>();
        // The index is compared before it grows, so mark(1) lights the second dot; a number
        // outside the row lights none.
        index++ == current ? dot->gotoAndStop("active") : dot->gotoAndStop(1);
    }
}

void PaginationDots::follow(CardStrip& strip) {
    strip.currentCardChanged.add(this, [this, &strip] { mark(strip.currentCard()); });
}

}  // namespace kz
