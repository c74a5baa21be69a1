#pragma once

#include <cmath>

#include "app/view/interfaces/CardStrip.h"

namespace kz {

// The row of covers. Once it has slowed down, it eases on to the next cover in the direction of its travel.
class CoverStrip : public CardStrip {
    void settle(double card) override {
        setCurrent(toInt(currentSwipeSpeed > 0 ? std::floor(card) : std::ceil(card)));
        if (std::abs(currentSwipeSpeed) < stopSpeed()) slideTo(currentCard(), 1s);
    }
};

}  // namespace kz
