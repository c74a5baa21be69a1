/*
 * Fills in the parent account forms by tapping and typing through the driver. `passAccountForms`
 * moves on to the creation form, submits it, and falls back to logging in if that form stays up.
 * Both ways go through `submit`, whose fixed entries let a later login match an account made
 * earlier.
 */
#include "drive/ParentAccount.h"

#include "app/kzlayout/core/LoadingCover.h"
#include "app/view/MainView.h"

namespace kz {
namespace {

void submit(Driver& driver, const std::string& button) {
    fillIn(driver, "email", "parent@example.org");
    fillIn(driver, "password", "a password for trying things out");
    driver.tap(button);
    driver.waitUntil([] { return !LoadingCover::isUp; }, 30s);
    driver.wait(100ms);
}

bool isTypingIn(const std::string& input) {
    const auto* field = dynamic_cast<const Sprite*>(Driver::find(input));
    // The focus may lie on a part inside the input, so containment is tested, not identity.
    const Ref<DisplayObject>& focus = stage().focus();
    return field && focus && field->contains(focus);
}

}  // namespace

void fillIn(Driver& driver, const std::string& input, const std::string& text) {
    // A form still gliding from a swipe moves away under a tap, and a parent taps again.
    constexpr int mostTaps = 4;
    for (int taps = 0; taps < mostTaps && !isTypingIn(input); ++taps) driver.tap(input);
    // Typing adds to what the field holds, so the old text is selected and erased first.
    driver.window().pressKey(Key::selectAll);
    driver.window().pressKey(Key::erase);
    driver.type(text);
}

bool passAccountForms(Driver& driver) {
    for (const char* towardsCreation : {"btn_create", "btn_continue", "btn_noAccount"}) {
        // Each button is looked up only when its turn comes, since the tap before may have brought
        // it up. Those not shown are skipped.
        if (!Driver::find(towardsCreation)) continue;
        driver.tap(towardsCreation);
        driver.wait(100ms);
    }
    if (!Driver::find("btn_doCreateAccount")) return false;
    submit(driver, "btn_doCreateAccount");
    // The creation form is gone after a success; if it is still there, the account was not made.
    if (!Driver::find("btn_doCreateAccount")) return true;
    driver.tap("btn_accountAlreadyExists");
    driver.wait(100ms);
    submit(driver, "btn_connect");
    if (Driver::find("btn_connect")) throw std::runtime_error("A parent account can be neither made nor logged in to");
    return true;
}

}  // namespace kz
