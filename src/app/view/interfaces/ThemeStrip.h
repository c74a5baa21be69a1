#pragma once

#include "app/view/interfaces/CardStrip.h"

namespace kz {

// The row of theme cards. It keeps gliding until a card is in the middle, and a press finds it on a card.
class ThemeStrip : public CardStrip {
public:
    void grab() override;

private:
    void onTap() override { jumpTo(currentCard()); }
    void settle(double card) override;
};

}  // namespace kz
