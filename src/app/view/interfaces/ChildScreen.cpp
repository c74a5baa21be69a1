/*
 * Keeps one page clip in ui and ties the listeners on its buttons to the page owner, so that they
 * end with the page. The helpers for texts, corners and clicks look up children in ui, so showPage
 * must have run before them.
 */
#include "app/view/interfaces/ChildScreen.h"

#include "app/utils/AndroidHelper.h"
#include "app/utils/global.h"
#include "app/view/interfaces/CornerButtons.h"
#include "app/view/popups/PopUpParentalGate.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {

ChildScreen::ChildScreen(std::string_view clipName) {
    showPage(clipName);
}

void ChildScreen::showPage(std::string_view clipName) {
    page.cancelAll();
    removeChild(ui);
    ui = global::getMCInterface(clipName);
    // Index 0 puts the page behind whatever the screen has already added, such as a pop-up.
    addChildAt(ui, 0);
}

void ChildScreen::setHeading(std::string_view titleId, std::string_view descriptionId) {
    ui->textField("title").setText(Text::upper(global::getText(titleId)));
    setText("desc", descriptionId);
}

void ChildScreen::setText(std::string_view field, std::string_view textId) {
    ui->textField(field).setText(global::getText(textId));
}

void ChildScreen::pinToCorner(ResolutionTools::Side side, std::initializer_list<std::string_view> children) {
    kz::pinToCorner(page, *ui, side, children);
}

void ChildScreen::onClick(std::string_view button, std::function<void()> action) {
    ui->child(button).on(Event::click).add(&page, std::move(action));
}

void ChildScreen::onBackKey(std::function<void()> action) {
    Signal<>& key = AndroidHelper::instance().onBackAndroid(this);
    // The key is tied to the screen and not to the page, so its action outlives a change of page
    // until it is used or replaced here.
    key.removeAll();
    key.addOnce(this, std::move(action));
}

void ChildScreen::behindParentalGate(std::function<void()> action) {
    add<PopUpParentalGate>()->authorizationGranted.addOnce(this, std::move(action));
}

}  // namespace kz
