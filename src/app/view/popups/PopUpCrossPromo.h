#pragma once

#include "app/view/popups/APopUp.h"

namespace kz {

// Presents the two other editions and, behind the parental gate, opens their store pages.
class PopUpCrossPromo : public APopUp {
public:
    PopUpCrossPromo();

private:
    void offer(const std::string& editionId);
};

}  // namespace kz
