#pragma once

#include "app/view/parentsareaportrait/popups/PopupBase.h"

namespace kz {

// Announces the new version, and leads on to the account form.
class PopupAppUpdate : public PopupBase {
protected:
    void buildContent() override;
};

}  // namespace kz
