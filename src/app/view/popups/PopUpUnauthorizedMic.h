#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

// On iOS: the four steps that turn the microphone on in the device's settings.
class PopUpUnauthorizedMic : public APopUp {
public:
    PopUpUnauthorizedMic();
};

}  // namespace kz
