/*
 * Confirms a reset request by naming the address it was made for, then offers the base class's way
 * out.
 */
#include "app/view/onboarding/PasswordForgotConfirmScreen.h"

#include "app/kzlayout/core/navigator/KZLayoutNavigator.h"
#include "app/kzlayout/styles.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"

namespace kz {

void PasswordForgotConfirmScreen::buildContent() {
    scrollContainer->addDisplayObject(global::getMCMenu("MCKivocharacter"))->margins.setTopBottom(20);
    // As a pop-up the screen finds the address in popupParams; as a route it takes it from the
    // last navigation.
    const std::string& email = popupParams ? popupParams->email : navigator().lastNavigationArguments().email;
    // The user typed this address, so it is escaped before it is set between tags.
    const std::string address = "<b>" + Text::escapeMarkup(email) + "</b>";
    scrollContainer->addText(styles::headerTextFormatBlue,
                             global::getText("Onboarding.forgetPassword_success", {{"email", address}}));
}

void PasswordForgotConfirmScreen::handleAddedAndBuilt() {
    BaseIntroFormScreen::handleAddedAndBuilt();
    offerWayOutOfReset();
}

}  // namespace kz
