/*
 * Swaps two fields that share one place: the editable one is visible during editing, the display
 * one otherwise. The editable field holds the text, and updateDisplay derives the other from it.
 */
#include "app/kzlayout/extensions/components/InputText.h"

#include "app/utils/Misc.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

constexpr int maxChars = 255;
constexpr double placeholderAlpha = 0.45;

}  // namespace

// The largest size is read from the format before setType first runs updateDisplay, which fits the
// text to the field.
InputText::InputText(const Ref<TextField>& placeholderTF, std::string placeholder, Type type)
    : placeholderTF(placeholderTF),
      placeholder(std::move(placeholder)),
      currentType(type),
      maxFontSize(toInt(placeholderTF->format().size)),
      field(add<EditableField>(placeholderTF->format())) {
    touchable = placeholderTF->touchable = false;
    addChild(placeholderTF);
    field->visible = false;
    field->setMaxChars(maxChars);
    field->focusGained.add(this, [this] { onEditing(true); });
    field->focusLost.add(this, [this] { onEditing(false); });
    field->entered.add(this, [this] { field->dropFocus(); });
    // The display field is hidden while typing, so it is not refreshed here but when the focus
    // changes. The flag is set before the listeners run.
    field->changed.add(this, [this] {
        touchedOnce = true;
        onChanged.dispatch();
    });
    setType(type);
}

void InputText::setText(std::string_view text) {
    field->setText(text);
    updateDisplay();
}

void InputText::setType(Type type) {
    currentType = type;
    field->setMasked(type == TYPE_PASSWORD);
    updateDisplay();
}

void InputText::onEditing(bool editing) {
    field->visible = editing;
    placeholderTF->visible = !editing;
    // Puts the caret behind the last character, with nothing selected.
    const int end = Text::length(text());
    field->selectRange(end, end);
    // Gaining focus alone does not count as touched; losing it does, even with no edit.
    touchedOnce |= !editing;
    updateDisplay();
    onChanged.dispatch();
}

void InputText::updateDisplay() {
    const std::string typed = text();
    // A password shows one star per character, so "abc" gives "***". The placeholder is never
    // masked.
    const std::string shown = field->isMasked() ? std::string(Text::length(typed), '*') : typed;
    placeholderTF->setText(typed.empty() ? placeholder : shown);
    placeholderTF->alpha = typed.empty() ? placeholderAlpha : 1;
    // Fitted from the largest size each time, so a shorter text can grow back.
    Misc::scaleTextToFitInTextField(*placeholderTF, maxFontSize);
}

void InputText::reflow(const Rect& innerSize) {
    // An unchanged box needs no new fitting.
    if (placeholderTF->bounds() == innerSize) return;
    placeholderTF->setPosition(innerSize.topLeft());
    placeholderTF->setSize(innerSize.width, innerSize.height);
    // Both fields get the same box, so the swap does not shift the line.
    field->setPosition(innerSize.topLeft());
    field->setSize(innerSize.width, innerSize.height);
    updateDisplay();
}

void InputText::dispose() {
    close();
    field->dropFocus();
    onChanged.removeAll();
}

}  // namespace kz
