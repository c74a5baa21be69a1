/*
 * Opens message pop-ups from pairs of text keys. The public functions go through one local helper
 * that looks up both texts before the pop-up starts, so PopupMessage receives finished text and no
 * keys. Success and error differ in the type handed to the popup system.
 */
#include "app/view/parentsareaportrait/popups/PopupMessage.h"

#include "app/kzlayout/core/popups/PopupSystem.h"
#include "app/utils/global.h"

namespace kz {
namespace {

void show(PopupSystem& popups, PopupSystem::Type type, std::string_view titleKey, std::string_view textKey) {
    popups.startPopup<PopupMessage>(type,
                                    PopupParams{.title = global::getText(titleKey), .text = global::getText(textKey)});
}

}  // namespace

void PopupMessage::showSuccess(PopupSystem& popups, std::string_view titleKey, std::string_view textKey) {
    show(popups, PopupSystem::TYPE_SUCCESS, titleKey, textKey);
}

void PopupMessage::showServerIssue(PopupSystem& popups) {
    show(popups, PopupSystem::TYPE_ERROR, "PopUps.server_issue_title", "PopUps.server_issue");
}

// Shares its title with the server issue; the text alone tells the two apart.
void PopupMessage::showServiceMissing(PopupSystem& popups) {
    show(popups, PopupSystem::TYPE_ERROR, "PopUps.server_issue_title", "PopUps.service_missing");
}

}  // namespace kz
