#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

// Offers reminders before the device asks its own question, which it asks only once.
class PopUpActivationPushNotifications : public APopUp {
public:
    PopUpActivationPushNotifications();
};

}  // namespace kz
