/*
 * Starts the app on a 750 by 1334 screen and works its parents' views by element name, tapping,
 * filling in forms and asking what is on display. A test calls launchOnPhone first: the helpers
 * look things up in the running app, and `server` is set only once the launch has run the
 * machine's adjustment.
 */
#pragma once

#include <algorithm>

#include "app/kzlayout/extensions/elements/TextPElement.h"
#include "app/view/MainView.h"
#include "app/view/NavigatorBaseView.h"
#include "drive/ParentAccount.h"
#include "runtime/core/Text.h"
#include "support/InterceptedHttp.h"
#include "support/MenuTest.h"

namespace kz {

// A test of the parents' screens, on a phone.
class PortraitTest : public MenuTest {
protected:
    void launchOnPhone(DriveOptions options = {}) {
        options.machine.size = {750, 1334};
        // The caller's own adjustment is moved into this one and runs first, so the interceptor
        // wraps whatever HTTP layer that leaves in place. In the other order, a caller that sets
        // `http` would cut `server` off from the app.
        options.machine.adjust = [this, given = std::move(options.machine.adjust)](Platform& machine) {
            if (given) given(machine);
            machine.http = server = std::make_shared<InterceptedHttp>(machine.http);
        };
        launch(options).wait(500ms);
    }

    static NavigatorBaseView& view() { return *Driver::findAll<NavigatorBaseView>().at(0); }
    // The class of the open pop-up, or nothing.
    static std::string popup() {
        const auto& open = view().popups.getCurrentScreen();
        return open ? open->className() : "";
    }
    static std::string paragraph(const std::string& name) { return shown<TextPElement>(name).textField().text(); }
    static bool shows(const std::string& text) {
        return std::ranges::any_of(Driver::findAll<TextField>(),
                                   [&](const auto& field) { return Text::contains(field->text(), text); });
    }

    // Taps, and leaves time for the server's answer and the next screen.
    void press(const std::string& name) {
        app->tap(name);
        app->wait(700ms);
    }
    // The link that ends the paragraph.
    void followLink(const std::string& name) {
        const TextField& field = shown<TextPElement>(name).textField();
        // Taps the middle of the last character but one: index 38 in a text of 40. The text needs
        // at least two characters, and the link must cover that one.
        app->tap(field.localToGlobal(field.charBoundaries(Text::length(field.text()) - 2).center()));
        app->wait(100ms);
    }
    void submit(const std::string& button, const std::string& email, const std::string& password) {
        fillIn(*app, "email", email);
        fillIn(*app, "password", password);
        press(button);
    }

    std::shared_ptr<InterceptedHttp> server;
};

}  // namespace kz
