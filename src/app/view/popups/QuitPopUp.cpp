/*
 * Shows the question and passes the choice on through `answered`. An answer does not close the
 * pop-up; that takes a call to fadeAway().
 */
#include "app/view/popups/QuitPopUp.h"

#include "app/model/constants/Constants.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {

QuitPopUp::QuitPopUp(std::string_view descriptionId) {
    const auto ui = global::getMCInterface("ExitActivityPopUp");
    ui->textField("title").setText(Text::upper(global::getText("PopUps.exitActivity_title")));
    ui->textField("desc").setText(global::getText(descriptionId));
    addChild(ui);
    for (const bool yes : {true, false}) {
        MovieClip& button = ui->child(yes ? "btnYes" : "btnNo");
        button.gotoAndStop(Constants::I18NLANGUAGE);
        button.on(Event::click).add(this, [this, yes] { answered.dispatch(yes); });
    }
}

void QuitPopUp::fadeAway() {
    // Comes before the fade, so that a tap during its 800 ms sends no further answer.
    cancelAll();
    tween(this, 800ms).alpha(0).then([this] { removeFromParent(); });
}

}  // namespace kz
