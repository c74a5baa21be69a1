#pragma once

#include "platform/TextLayout.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/text/TextEditor.h"

namespace kz {

// Text that the user types, in a box whose top left corner is at (0, 0). One line is centred in the box's height and
// scrolls sideways; several lines wrap and scroll down. A press on it takes the focus, and a press elsewhere ends it.
// Tab goes to the next field whose parent is shown, even a hidden one, which can show itself on `focusGained`.
class EditableField : public DisplayObject {
public:
    enum class Lines { one, several };

    explicit EditableField(TextFormat format = {}, Lines lines = Lines::one);

    [[nodiscard]] std::string text() const { return editor.text(); }
    // Does not raise `changed`.
    void setText(std::string_view text);

    [[nodiscard]] const TextFormat& format() const { return textFormat; }
    void setFormat(TextFormat format);
    // Setting the size of a field changes its box, not its scale.
    void setSize(double width, double height);
    void setWidth(double width) override { setSize(width, box.height); }
    void setHeight(double height) override { setSize(box.width, height); }
    [[nodiscard]] double lineHeight() const { return layout().lines().front().box.height; }

    [[nodiscard]] bool isMultiline() const { return editor.allowsLineBreaks; }
    // 0 is no limit.
    void setMaxChars(int count) { editor.maxLength = count; }
    // A masked field shows dots and gives nothing to the clipboard.
    void setMasked(bool mask);
    [[nodiscard]] bool isMasked() const { return masked; }
    bool editable = true;

    // Only a field on the stage can have the focus.
    void assignFocus();
    void dropFocus();
    [[nodiscard]] bool hasFocus() const;

    void selectRange(int anchorIndex, int activeIndex) { editor.select(anchorIndex, activeIndex); }
    [[nodiscard]] int selectionAnchorIndex() const { return editor.anchor(); }
    [[nodiscard]] int selectionActiveIndex() const { return editor.caret(); }

    // After the user has changed the text. Event::keyDown comes before the key has had its effect.
    Signal<> changed;
    Signal<> focusGained;
    Signal<> focusLost;
    // The Enter key in a field of one line.
    Signal<> entered;

protected:
    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override { return transform.mapBox(box); }
    void renderContent(Scene& scene, const Matrix& transform, double opacity) const override;
    [[nodiscard]] bool covers(Point local) const override { return box.contains(local); }
    [[nodiscard]] Hit hitAt(Point local) override { return {.target = touchable && covers(local) ? this : nullptr}; }

private:
    void onFocusIn();
    void onFocusOut();
    void onPress(const Event& press);
    void onKey(const Event& event);
    [[nodiscard]] std::optional<int> caretAfter(const Event& event) const;
    void edit(const std::function<void()>& change);
    void focusNeighbour(bool backwards);

    [[nodiscard]] const TextLayout& layout() const;
    // The caret position nearest to a point of the text's space.
    [[nodiscard]] int indexAt(Point point) const;
    // Where the text's origin is in the box, scrolled so that the caret shows.
    [[nodiscard]] Point textOrigin() const;

    TextEditor editor;
    TextFormat textFormat;
    Rect box{0, 0, 100, 30};
    bool masked = false;
    Seconds blinkStart{};
    Owner focusScope;
    Owner pressScope;
    // Unit squares, stretched to be the selection and the caret.
    VisualPtr highlight;
    VisualPtr caret;
    mutable std::shared_ptr<const TextLayout> laidOut;
    mutable double scroll = 0;
};

}  // namespace kz
