/*
 * Holds one library clip at a time and gives the pop-ups a common way to close. The back key and
 * the buttons passed to dismissOn lead to dismiss(), which closes, leaves the display and then
 * calls onDismissed().
 */
#include "app/view/popups/APopUp.h"

#include "app/utils/AndroidHelper.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {

APopUp::APopUp(std::string_view clipName) {
    showClip(clipName);
    AndroidHelper::instance().onBackAndroid(this).addOnce(this, &APopUp::dismiss);
    // It may also go with the screen under it, and must not keep the back key then.
    on(Event::removedFromStage).addOnce(this, [this] { close(); });
}

// The test at the top keeps onDismissed() from running twice. A pop-up removed along with its
// screen is closed by the constructor's listener, so a later call does nothing here.
void APopUp::dismiss() {
    if (isClosed()) return;
    close();
    removeFromParent();
    onDismissed();
}

// Children and listeners of the former clip do not carry over: after a change, the heading has to
// be set and the buttons connected again.
void APopUp::showClip(std::string_view clipName) {
    removeChild(ui);
    ui = global::getMCInterface(clipName);
    addChild(ui);
}

// Undoes what the constructor registered, so it has an effect only after the base is built.
void APopUp::ignoreBackKey() {
    AndroidHelper::instance().disposeSignal(this);
}

void APopUp::setHeading(const std::string& title, const std::string& description) {
    ui->textField("title").setText(Text::upper(title));
    ui->textField("desc").setText(description);
}

void APopUp::dismissOn(std::string_view button) {
    ui->child(button).on(Event::click).add(this, &APopUp::dismiss);
}

}  // namespace kz
