#pragma once

#include "runtime/display/Sprite.h"

namespace kz {

class CardStrip;

// A row of dots at the foot of a landscape screen, one of which is marked.
class PaginationDots : public Sprite {
public:
    explicit PaginationDots(int count);

    void mark(int current);
    // From now on the dot of the strip's current card is marked.
    void follow(CardStrip& strip);
};

}  // namespace kz
