#include "app/kzlayout/extensions/elements/InputTextElement.h"

#include "app/kzlayout/core/displayObjects/SlicedArt.h"
#include "app/kzlayout/styles.h"
#include "app/utils/Misc.h"
#include "app/utils/global.h"

namespace kz {
namespace {

// Between the frame and the text.
constexpr double inset = 8;

}  // namespace

InputTextElement::InputTextElement(InputText::Type type, const std::string& label, const std::string& placeholder) {
    const auto art = global::getMCMenu("MCInputField");
    borders = art->child("borders");
    eye = art->child("eye");
    labelField = art->textField("label");
    input = make<InputText>(art->textField("placeholder_text"), placeholder, type);
    for (const Ref<DisplayObject>& part : std::array<Ref<DisplayObject>, 4>{borders, labelField, eye, input})
        addChild(part);

    labelField->setText(label);
    if (label.empty()) labelField->setHeight(0);
    eye->visible = type == InputText::TYPE_PASSWORD;
    eye->handCursor = true;
    // The art inside is replaced when the look changes, which a press can cause.
    borders->touchChildren = eye->touchChildren = false;
    updateState();

    borders->on(Event::click).add(this, [this] { input->focus(); });
    eye->on(Event::click).add(this, &InputTextElement::toggleEye);
    input->onChanged.add(this, [this] {
        canTrySubmitFormElement();
        dispatchStatusEvent();
    });
}

void InputTextElement::clearText() {
    input->setText("");
    input->touchedOnce = false;
    localState = STATE_NORMAL;
    updateState();
    dispatchStatusEvent();
}

bool InputTextElement::canTrySubmitFormElement() {
    if (!input->touchedOnce) return false;
    const bool valid = input->type() == InputText::TYPE_EMAIL ? Misc::isStringEmail(text()) : !text().empty();
    changeState(localState, valid ? STATE_NORMAL : STATE_ERROR);
    return valid;
}

void InputTextElement::changeState(State& which, State state) {
    const State before = actualStatus();
    which = state;
    if (actualStatus() == before) return;
    updateState();
    dispatchStatusEvent();
}

void InputTextElement::updateState() {
    const bool refused = actualStatus() == STATE_ERROR;
    Misc::changeFieldColor(*labelField, refused ? styles::color_red : styles::color_grey_blue);
    borders->gotoAndStop(refused ? 2 : 1);
    dispatchChangeEvent();
}

void InputTextElement::toggleEye() {
    const bool opens = eye->currentFrame() == EYE_CLOSED;
    eye->gotoAndStop(opens ? EYE_OPEN : EYE_CLOSED);
    input->setType(opens ? InputText::TYPE_SIMPLE : InputText::TYPE_PASSWORD);
}

void InputTextElement::prereflowCalc() {
    elementBounds.height = labelField->height() + borders->height();
    padding.set(inset, inset + (eye->visible ? eye->width() : 0), labelField->height() + inset, inset);
    DisplayElement::prereflowCalc();
}

void InputTextElement::reflow() {
    labelField->setPosition(elementBounds.topLeft());
    labelField->setWidth(elementBounds.width);
    borders->setPosition({elementBounds.center().x, innerSize.center().y});
    stretchSlicedArt(*borders, elementBounds.width);
    eye->setPosition({innerSize.right() + eye->width() / 2, innerSize.center().y});
    input->reflow(innerSize);
}

}  // namespace kz
