#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

// Leads to the store when there is a newer version. A mandatory update cannot be put off.
class PopUpUpdate : public APopUp {
public:
    explicit PopUpUpdate(bool forceUpdate = false);
};

}  // namespace kz
