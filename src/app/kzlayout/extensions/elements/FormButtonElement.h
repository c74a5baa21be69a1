#pragma once

#include "app/kzlayout/core/displayObjects/TapArea.h"
#include "app/kzlayout/core/elements/DisplayElement.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// A coloured push button, as wide as its label in capitals needs.
class FormButtonElement : public DisplayElement {
public:
    // Light blue is the look of a submit button that is not ready.
    enum State { STATE_LIGHTBLUE, STATE_BLUE, STATE_DARKBLUE, STATE_OUTLINE, STATE_RED };

    FormButtonElement(State state, const std::string& label);

    [[nodiscard]] State state() const { return currentState; }
    void setState(State state);
    void setLabel(const std::string& label);

    bool allowClick = true;
    bool fillWidth = false;
    // How far outside the button a tap still counts.
    int touchInflate = 10;
    Signal<> onClick;

    void prereflowCalc() override;
    void reflow() override;
    void onRemovedFromView() override { onClick.removeAll(); }

private:
    void updateLabelOrStateAndMarkForReflow();

    State currentState;
    std::string labelText;
    Ref<MovieClip> art;
    Ref<TapArea> tapArea;
};

}  // namespace kz
