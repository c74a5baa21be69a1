#pragma once

#include "app/kzlayout/core/displayObjects/TapArea.h"
#include "app/kzlayout/extensions/elements/DisplayObjectElement.h"

namespace kz {

// A tick box with a marked-up label. A tap anywhere on its row toggles it.
class CheckboxElement : public DisplayObjectElement {
public:
    CheckboxElement(bool checked, const std::string& label);

    [[nodiscard]] bool isChecked() const { return check->visible; }
    // Unless silent, `onChange` fires even when nothing changes.
    void setCheck(bool checked, bool silent = false);

    // The form cannot be submitted while a mandatory box is empty.
    bool mandatory = false;
    Signal<> onChange;

    bool canTrySubmitFormElement() override { return !mandatory || isChecked(); }
    void reflow() override;
    void onRemovedFromView() override { onChange.removeAll(); }

private:
    Ref<DisplayObject> check;
    Ref<TapArea> tapArea;
};

}  // namespace kz
