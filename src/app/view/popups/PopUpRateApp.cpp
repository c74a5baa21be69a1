/*
 * Leads through up to three clips shown in the same pop-up: the first question, then either the
 * request for a rating or the feedback form. Each step swaps the clip, sets its own heading and
 * connects the new buttons. Rating or refusing for good is stored in UserData, while "later"
 * stores nothing. The form keeps its send button inactive until an address and a message are
 * there.
 */
#include "app/view/popups/PopUpRateApp.h"

#include "app/model/DBManager.h"
#include "app/model/analytics/AnalyticsManager.h"
#include "app/model/api/APIManager.h"
#include "app/model/dataschemes/UserData.h"
#include "app/sprites/Button.h"
#include "app/utils/LayoutUtils.h"
#include "app/utils/StorePage.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

constexpr int shortestMessage = 3;
constexpr int messageLines = 5;

bool isLetter(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isLetterOrDigit(char c) {
    return isLetter(c) || (c >= '0' && c <= '9');
}

// Names that each end in a point, and then two letters.
bool startsWithDomain(std::string_view text) {
    // Traced with "example.org>": the point at 7 ends a name that began at 0, and "or" follows, so
    // the result is true. In "mail.e1.org" the first point is followed by "e1", so the next name
    // starts at 5 and the point at 7 decides.
    std::size_t nameStart = 0;
    // The bound keeps two characters available behind `at`, which the test for letters reads.
    for (std::size_t at = 0; at + 2 < text.size(); ++at) {
        if (isLetterOrDigit(text[at]) || text[at] == '-') continue;
        // A point right at the start of a name means an empty name, as in ".org" or "a..org".
        if (text[at] != '.' || at == nameStart) return false;
        if (isLetter(text[at + 1]) && isLetter(text[at + 2])) return true;
        nameStart = at + 1;
    }
    return false;
}

// Anywhere in the text: a person reads it, and "Ana <ana@example.org>" will do.
bool holdsAddress(std::string_view text) {
    // Starts at 1, because the character in front of the "@" is read. An "@" that fails does not
    // end the search; a later one may still fit.
    for (std::size_t at = 1; at < text.size(); ++at) {
        if (text[at] == '@' && isLetterOrDigit(text[at - 1]) && startsWithDomain(text.substr(at + 1))) return true;
    }
    return false;
}

// Written to the local database right away, so the choice does not depend on a later save.
void neverAskAgain() {
    UserData::rateAppDisabled = true;
    DBManager::getInstance().flushToLocalDB();
}

}  // namespace

PopUpRateApp::PopUpRateApp() : APopUp("RateAppPopUp1UI") {
    // The base constructor has already tied the back key to dismiss(). From here on, the pop-up is
    // left through its buttons.
    ignoreBackKey();
    setStepHeading(1);
    onChoice("btnYes", "satisfied", [this] { askForRating(); });
    onChoice("btnNo", "not satisfied", [this] { askForFeedback(); });
    AnalyticsManager::logEvent("Pop Up: Rate App");
}

// Text and action are held by value, as the listener outlives this call. Logging comes first,
// since the action may swap the clip or dismiss the pop-up.
void PopUpRateApp::onChoice(std::string_view button, const std::string& choice, std::function<void()> action) {
    ui->child(button).on(Event::click).add(this, [choice, action = std::move(action)] {
        AnalyticsManager::logEvent("Pop Up: Rate App : " + choice + " clicked");
        action();
    });
}

void PopUpRateApp::setStepHeading(int step) {
    const std::string id = "PopUps.rate" + std::to_string(step);
    setHeading(global::getText(id + "_title"), global::getText(id + "_text"));
}

void PopUpRateApp::askForRating() {
    showClip("RateAppPopUp2UI");
    setStepHeading(2);
    onChoice("btnRate", "rate", [this] {
        // Stored before the store opens, as the parent may not return to the app from there.
        neverAskAgain();
        StorePage::openForRating();
        dismiss();
    });
    onChoice("btnNo", "later", [this] { dismiss(); });
    onChoice("btnNever", "never ask again", [this] {
        neverAskAgain();
        dismiss();
    });
}

// Both fields must exist before checkFeedback() runs, because it reads the two of them whichever
// one changed.
void PopUpRateApp::askForFeedback() {
    showClip("RateAppPopUp3UI");
    setStepHeading(3);
    emailTF = addField("emailTF", "emailDesc", "ParentsSection.support_subtitle1", 1);
    messageTF = addField("messageTF", "messageDesc", "ParentsSection.support_subtitle2", messageLines);

    MovieClip& validation = ui->child("validation");
    validation.visible = false;
    // The mark disappears when the field gets the focus and returns with the verdict at the next
    // change. The listeners hold a reference into this clip, so the clip must not be swapped while
    // the fields are in use.
    emailTF->field().focusGained.add(this, [&validation] { validation.visible = false; });
    emailTF->field().changed.add(this, [this, &validation] {
        validation.gotoAndStop(holdsAddress(emailTF->text()) ? "right" : "wrong");
        validation.visible = true;
    });

    // Sets the button's first state; with empty fields it is inactive.
    checkFeedback();
    ui->child("btnSend").on(Event::click).add(this, [this] {
        APIManager::getInstance().sendEmailFeedback(emailTF->text(), messageTF->text());
        dismiss();
    });
    dismissOn("btnClose");
}

Ref<NativeText> PopUpRateApp::addField(const std::string& fieldName, std::string_view hint, std::string_view hintId,
                                       int lines) {
    TextField& placeholder = ui->textField(hint);
    placeholder.setText(global::getText(hintId));
    // The input lies exactly on its placeholder, which therefore has to hide as soon as there is
    // text and return when the field is emptied.
    auto input = LayoutUtils::addFormField(*ui, fieldName, placeholder.position(), placeholder.width(), 19, lines);
    input->field().changed.add(this, [this, &placeholder, typed = input.get()] {
        placeholder.visible = typed->text().empty();
        checkFeedback();
    });
    return input;
}

void PopUpRateApp::checkFeedback() {
    const bool complete = holdsAddress(emailTF->text()) && Text::length(messageTF->text()) >= shortestMessage;
    ui->get<Button>("btnSend").setActivated(complete);
}

}  // namespace kz
