#pragma once

#include "runtime/display/Sprite.h"
#include "runtime/text/EditableField.h"
#include "runtime/text/TextField.h"

namespace kz {

// One line of a portrait form: an editable field while the parent types, and the rest of the time a display field that
// shows the placeholder, or the whole text shrunk to fit.
class InputText : public Sprite {
public:
    enum Type { TYPE_SIMPLE, TYPE_EMAIL, TYPE_ALPHANUMERIC, TYPE_PASSWORD };

    // The display field moves into the input, and gives it its font, colour and largest size.
    InputText(const Ref<TextField>& placeholderTF, std::string placeholder, Type type);

    [[nodiscard]] std::string text() const { return field->text(); }
    void setText(std::string_view text);
    [[nodiscard]] Type type() const { return currentType; }
    void setType(Type type);
    void focus() { field->assignFocus(); }
    void reflow(const Rect& innerSize);
    void dispose();

    // From the first edit or the first loss of focus on.
    bool touchedOnce = false;
    // After every edit and change of focus.
    Signal<> onChanged;

private:
    void onEditing(bool editing);
    void updateDisplay();

    Ref<TextField> placeholderTF;
    std::string placeholder;
    Type currentType;
    int maxFontSize;
    Ref<EditableField> field;
};

}  // namespace kz
