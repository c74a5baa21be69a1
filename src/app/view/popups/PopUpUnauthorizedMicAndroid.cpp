/*
 * Picks the text and the one fitting button for three cases: no microphone, a permission to
 * explain, or a trip to the settings. The buttons merely dismiss; what happens next is up to the
 * callback, which runs from onDismissed().
 */
#include "app/view/popups/PopUpUnauthorizedMicAndroid.h"

#include "app/controller/MicrophoneManager.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"

namespace kz {

PopUpUnauthorizedMicAndroid::PopUpUnauthorizedMicAndroid(const std::string& from, bool explain,
                                                         std::function<void()> doneCallback)
    : APopUp("UnauthorizedMicPopUpAndroid"), done(std::move(doneCallback)) {
    Debugger::logMult("PopUpUnauthorizedMicAndroid", from, explain);
    // No setting brings back a microphone that is not there.
    const bool missing = !MicrophoneManager::hasMicrophone();
    if (missing) {
        setHeading(global::getText("PopUps.noMicrophone_title"), global::getText("PopUps.noMicrophone_text"));
    } else {
        setHeading(global::getText("PopUps.android_perm_title"),
                   global::getText(explain ? "PopUps.android_perm_text01" : "PopUps.android_perm_text02"));
    }
    // The two conditions are opposites, so exactly one button shows. With `explain` false it is
    // btnSettings if a microphone exists, and btnOK if none does.
    ui->child("btnOK").visible = explain || missing;
    ui->child("btnSettings").visible = !explain && !missing;
    for (const char* button : {"btnOK", "btnSettings", "btnClose"}) dismissOn(button);
}

void PopUpUnauthorizedMicAndroid::onDismissed() {
    // The callback is optional, and calling an empty std::function would throw.
    done ? done() : Debugger::log("PopUpUnauthorizedMicAndroid has no done callback");
}

}  // namespace kz
