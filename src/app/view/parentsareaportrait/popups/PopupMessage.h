#pragma once

#include "app/view/parentsareaportrait/popups/PopupBase.h"

namespace kz {

// Shows the title and the text of its parameters.
class PopupMessage : public PopupBase {
public:
    static void showSuccess(PopupSystem& popups, std::string_view titleKey, std::string_view textKey);
    static void showServerIssue(PopupSystem& popups);
    // For a service that this copy of the app has no server for, which no connection would mend.
    static void showServiceMissing(PopupSystem& popups);

protected:
    void buildContent() override { addMessage(popupParams.value().title, popupParams.value().text); }
};

}  // namespace kz
