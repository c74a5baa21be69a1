#pragma once

#include "app/kzlayout/extensions/elements/DisplayObjectElement.h"
#include "app/model/dataschemes/AccountData.h"

namespace kz {

// Sets, in steps, how strictly a child's speech is scored. A release saves the nearest step.
class DifficultySliderElement : public DisplayObjectElement {
public:
    explicit DifficultySliderElement(const Ref<AccountData>& account);

    void onRemovedFromView() override { drag.close(); }

private:
    void grab();
    void release();
    void showStep();

    Ref<AccountData> account;
    Ref<DisplayObject> handle;
    // Where the handle's origin can go.
    Rect track;
    Owner drag;
};

}  // namespace kz
