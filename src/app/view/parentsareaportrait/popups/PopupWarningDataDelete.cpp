/*
 * Sends a data delete request once the parent has confirmed, and replaces the question with a
 * message about the outcome. The confirm button starts the request, and its answer is searched for
 * signs of failure. A failing answer and a network change during the request both end in fail().
 */
#include "app/view/parentsareaportrait/popups/PopupWarningDataDelete.h"

#include <algorithm>

#include "app/kzlayout/core/popups/PopupSystem.h"
#include "app/model/api/APIManager.h"
#include "app/utils/global.h"
#include "app/view/parentsareaportrait/popups/PopupMessage.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

// The server has no fixed answer for a mail that went out, and may report a failure with a good status.
bool reportsFailure(const std::string& answer) {
    // Compared with the lower-cased answer, so these must stay in lower case. The space in "not "
    // matters: "Mail not sent" is a failure, "Notification sent" is none.
    constexpr std::array signs{"error", "fail", "not ", "inexistant"};
    return std::ranges::any_of(signs,
                               [text = Text::lower(answer)](const char* sign) { return Text::contains(text, sign); });
}

}  // namespace

void PopupWarningDataDelete::buildContent() {
    const auto text = [](const std::string& part) {
        return global::getText("ParentsSection.account_deleteData_popup_" + part);
    };
    addMessage(text("title"), text("text"));
    scrollContainer->addFormButton(FormButtonElement::STATE_RED, text("btn"), [this] { sendRequest(); })->name =
        "btn_confirm";
    scrollContainer->addFormButton(FormButtonElement::STATE_OUTLINE, text("btn2"), [this] { popups().closePopup(); })
        ->name = "btn_cancel";
}

void PopupWarningDataDelete::sendRequest() {
    // Checked before beginRequest, so this way out leaves no pending request to end.
    if (!APIManager::hasServer()) return PopupMessage::showServiceMissing(popups());
    beginRequest([this] { fail(); });
    APIManager::getInstance().sendDataDeleteRequest(request.guard([this](const std::string& answer) {
        // fail() ends the request itself, which is why endRequest comes after this test.
        if (reportsFailure(answer)) return fail();
        endRequest();
        PopupMessage::showSuccess(popups(), "ParentsSection.account_deleteData_success_title",
                                  "ParentsSection.account_deleteData_success_text");
    }));
}

// The new status is ignored: a connection that comes back during a request fails it just as a lost
// one does.
void PopupWarningDataDelete::onNetworkStatusChange(bool) {
    if (isRequestPending()) fail();
}

void PopupWarningDataDelete::fail() {
    endRequest();
    PopupMessage::showServerIssue(popups());
}

}  // namespace kz
