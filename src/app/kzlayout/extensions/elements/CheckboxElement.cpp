#include "app/kzlayout/extensions/elements/CheckboxElement.h"

#include "app/sound/SoundManager.h"
#include "app/utils/global.h"
#include "runtime/text/TextField.h"

namespace kz {

CheckboxElement::CheckboxElement(bool checked, const std::string& label)
    : DisplayObjectElement(global::getMCMenu("MCCheckbox")), tapArea(add<TapArea>()) {
    const auto art = object.as<Sprite>();
    check = art->child("check");
    check->visible = checked;

    TextField& field = art->textField("label");
    field.setHtmlText(label);
    constexpr double roomBelow = 10;
    field.setHeight(field.textHeight() + roomBelow);

    tapArea->on(Event::click).add(this, [this] {
        SoundManager::play(SoundManager::tapSound);
        setCheck(!isChecked());
    });
}

void CheckboxElement::setCheck(bool checked, bool silent) {
    check->visible = checked;
    if (silent) return;
    dispatchStatusEvent();
    onChange.dispatch();
}

void CheckboxElement::reflow() {
    DisplayObjectElement::reflow();
    tapArea->cover(innerSize);
}

}  // namespace kz
