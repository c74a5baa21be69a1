/*
 * Draws one tab from shared art, where the type's number picks the icon frame, the name and the
 * label text, and turns a tap into `onClick` carrying that type. It does not highlight itself: its
 * owner calls `setState`.
 */
#include "app/kzlayout/extensions/navigator/TabNavigatorButton.h"

#include "app/kzlayout/styles.h"
#include "app/utils/Debugger.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {

// The label's drawn colour is read before the first `setState` can overwrite it, and is what an
// inactive tab returns to.
TabNavigatorButton::TabNavigatorButton(Type type)
    : type(type), art(global::getMCMenu("MCNavTabButton")), inactiveColor(art->textField("label").format().color) {
    const std::string number = std::to_string(type);
    name = "tab" + number;
    touchChildren = false;
    handCursor = true;
    addChild(art);
    art->child("icon").gotoAndStop(type);
    art->textField("label").setText(Text::upper(global::getText("ParentsSection.menu_title" + number)));
    setState(STATE_INACTIVE);
    on(Event::click).add(this, [this, number] {
        Debugger::log("ON CLICK TAB " + number);
        onClick.dispatch(this->type);
    });
}

void TabNavigatorButton::setState(State state) {
    art->child("background").gotoAndStop(state);
    art->textField("label").setTextColor(state == STATE_ACTIVE ? styles::color_red : inactiveColor);
}

}  // namespace kz
