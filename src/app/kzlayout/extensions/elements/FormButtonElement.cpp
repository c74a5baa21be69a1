#include "app/kzlayout/extensions/elements/FormButtonElement.h"

#include "app/kzlayout/core/displayObjects/SlicedArt.h"
#include "app/sound/SoundManager.h"
#include "app/utils/global.h"
#include "runtime/core/Text.h"
#include "runtime/text/TextField.h"

namespace kz {
namespace {

// Left and right together.
constexpr double labelMargins = 40;
constexpr double unboundedWidth = 16000;

}  // namespace

FormButtonElement::FormButtonElement(State state, const std::string& label)
    : currentState(state), art(global::getMCMenu("FormButton")) {
    art->setTouchEnabled(false);
    addChild(art);
    tapArea = add<TapArea>();
    tapArea->on(Event::click).add(this, [this] {
        if (!allowClick) return;
        SoundManager::play(SoundManager::tapSound);
        onClick.dispatch();
    });
    setLabel(label);
}

void FormButtonElement::setState(State state) {
    if (std::exchange(currentState, state) != state) updateLabelOrStateAndMarkForReflow();
}

void FormButtonElement::setLabel(const std::string& label) {
    labelText = Text::upper(label);
    updateLabelOrStateAndMarkForReflow();
}

void FormButtonElement::updateLabelOrStateAndMarkForReflow() {
    art->gotoAndStop(currentState + 1);
    art->textField("label").setText(labelText);
    dispatchChangeEvent();
}

void FormButtonElement::prereflowCalc() {
    elementBounds.height = art->height();
    DisplayElement::prereflowCalc();
}

void FormButtonElement::reflow() {
    TextField& label = art->textField("label");
    label.setWidth(unboundedWidth);
    // A label that is too long for the column shrinks.
    const double room = std::max(innerSize.width, 2 * labelMargins);
    const double width = fillWidth ? room : std::min(room, label.textWidth() + labelMargins);
    label.setWidth(width - labelMargins / 2);
    label.x = -label.width() / 2;
    stretchSlicedArt(*art, width);
    art->setPosition(elementBounds.center());
    tapArea->cover(art->bounds().grown(touchInflate));
}

}  // namespace kz
