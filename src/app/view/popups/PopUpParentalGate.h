#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

// Stands in front of all that is meant for grown-ups: a division with three answers and no second try.
class PopUpParentalGate : public APopUp {
public:
    PopUpParentalGate();

    // Before the gate closes.
    Signal<> authorizationGranted;
};

}  // namespace kz
