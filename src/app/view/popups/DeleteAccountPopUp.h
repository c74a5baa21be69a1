#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

// Asks whether a profile is really to be deleted.
class DeleteAccountPopUp : public APopUp {
public:
    explicit DeleteAccountPopUp(const std::string& profileName);

    Signal<> confirmed;
};

}  // namespace kz
