/*
 * Checks an email address and a password typed twice, and keeps the result in the frame of each
 * field's mark. The button is worked out from those frames and from whether a request is running.
 * A request listens to two signals of the API, one for an answer and one for no service, and both
 * end in the same handler.
 */
#include "app/view/interfaces/SignUpForm.h"

#include "app/model/api/APIManager.h"
#include "app/utils/Misc.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"

namespace kz {

SignUpForm::SignUpForm(Parts formParts) : parts(std::move(formParts)) {
    for (const Row& row : {parts.email, parts.password, parts.passwordAgain}) {
        // Hidden, but already "wrong": updateButton reads the frame and not the visibility, so an
        // untouched field keeps the button off.
        row.mark->gotoAndStop("wrong");
        row.mark->visible = false;
    }
    parts.error->visible = false;
    parts.createButton->inactivate();

    parts.email.input->field().changed.add(this, &SignUpForm::checkEmail);
    for (const Row& row : {parts.password, parts.passwordAgain}) {
        row.input->field().setMasked(true);
        row.input->field().changed.add(this, &SignUpForm::checkPasswords);
    }
    // An address that was filled in beforehand sends no change, so it is checked here.
    if (!parts.email.input->text().empty()) checkEmail();
}

void SignUpForm::checkEmail() {
    parts.error->visible = false;
    mark(parts.email, Misc::isStringEmail(parts.email.input->text()));
}

// Runs for a change in either field, since editing the first can break or restore the match with
// the second. "abcdef" twice marks both right; "abc" twice marks both wrong, as it is too short.
void SignUpForm::checkPasswords() {
    const std::string password = parts.password.input->text();
    const int length = Text::length(password);
    const bool usable = length >= shortestPassword && length <= longestPassword;
    parts.error->visible = false;
    if (!usable) showError("ParentsSection.subscription_account_errorPassword");
    mark(parts.password, usable);
    mark(parts.passwordAgain, usable && password == parts.passwordAgain.input->text());
}

void SignUpForm::mark(const Row& row, bool right) {
    row.mark->gotoAndStop(right ? "right" : "wrong");
    row.mark->visible = true;
    updateButton();
}

void SignUpForm::updateButton() {
    const auto isRight = [](const Row& row) { return row.mark->currentLabel() == "right"; };
    const bool complete = isRight(parts.email) && isRight(parts.password) && isRight(parts.passwordAgain);
    // While a request runs, editing a field still updates its mark but can't bring the button
    // back.
    parts.createButton->setActivated(complete && !isWaiting);
}

void SignUpForm::showError(std::string_view textId) {
    parts.error->setText(global::getText(textId));
    parts.error->visible = true;
}

void SignUpForm::submit(const std::string& email) {
    APIManager& api = APIManager::getInstance();
    // A failure reads as an empty answer.
    const auto onAnswer = [this, &api](const std::string& answer) {
        // Both listeners go together, whichever was called, so one request is answered once and
        // the next submit doesn't add to old ones.
        api.APINotAvailable.remove(this);
        api.parentAccountCreationResult.remove(this);
        isWaiting = false;
        // Success leaves the button off, as updateButton isn't called on this way out.
        if (Text::contains(answer, "ok-")) return accountCreated.dispatch();
        // The same address would only be refused again, so the button waits for a change.
        if (answer == "Account already exists") return showError("ParentsSection.subscription_account_error");
        showError("PopUps.apiGenericError");
        updateButton();
    };
    isWaiting = true;
    updateButton();
    parts.error->visible = false;
    // Listening starts before the request is sent, so an immediate answer isn't missed.
    api.APINotAvailable.add(this, [onAnswer] { onAnswer(""); });
    api.parentAccountCreationResult.add(this, onAnswer);
    api.createParentAccount(email, parts.password.input->text(), true);
}

}  // namespace kz
