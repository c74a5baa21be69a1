/*
 * Keeps the strip of cards gliding until a card is close enough to the middle to snap to it.
 */
#include "app/view/interfaces/ThemeStrip.h"

#include <cmath>

namespace kz {
namespace {

constexpr double SWIPE_MAGNET_STRENGTH = 0.04;

}  // namespace

void ThemeStrip::grab() {
    jumpTo(currentCard());
    CardStrip::grab();
}

void ThemeStrip::settle(double card) {
    setCurrent(nearest(card));
    if (std::abs(currentSwipeSpeed) >= stopSpeed()) return;
    if (std::abs(card - currentCard()) < SWIPE_MAGNET_STRENGTH) return jumpTo(currentCard());
    // Too slow to go on, yet between two cards: hold the minimum speed in the same direction, so
    // the next card is reached.
    currentSwipeSpeed = currentSwipeSpeed > 0 ? stopSpeed() : -stopSpeed();
}

}  // namespace kz
