/*
 * Shows the heading and four numbered instructions, on the clip's frame for the running edition.
 */
#include "app/view/popups/PopUpUnauthorizedMic.h"

#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "runtime/text/TextField.h"

namespace kz {

PopUpUnauthorizedMic::PopUpUnauthorizedMic() : APopUp("UnauthorizedMicPopUp") {
    constexpr int steps = 4;
    ui->gotoAndStop(Constants::APP_ID);
    setHeading(global::getText("PopUps.mic_auth_title"), global::getText("PopUps.mic_auth_text01"));
    // The texts run one ahead of the steps, since text01 is the description: step 1 shows text02
    // and step 4 shows text05.
    for (int step = 1; step <= steps; ++step) {
        const std::string text = global::getText("PopUps.mic_auth_text0" + std::to_string(step + 1));
        ui->textField("step" + std::to_string(step)).setText(text);
    }
    dismissOn("btnOk");
}

}  // namespace kz
