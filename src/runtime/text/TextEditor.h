#pragma once

#include <string>

namespace kz {

// A text being edited, with its selection. Positions count Unicode characters.
class TextEditor {
public:
    [[nodiscard]] std::string text() const;
    [[nodiscard]] int length() const { return static_cast<int>(characters.size()); }
    // Puts the caret at the end. The limit on the length is only for what is typed.
    void setText(std::string_view text);

    // The selection runs from its anchor to the caret.
    [[nodiscard]] int anchor() const { return anchorAt; }
    [[nodiscard]] int caret() const { return caretAt; }
    [[nodiscard]] int selectionStart() const { return std::min(anchorAt, caretAt); }
    [[nodiscard]] int selectionEnd() const { return std::max(anchorAt, caretAt); }
    [[nodiscard]] bool hasSelection() const { return anchorAt != caretAt; }
    [[nodiscard]] std::string selectedText() const;
    void select(int anchor, int caret);
    void moveCaret(int to, bool extend) { select(extend ? anchorAt : to, to); }

    // Replaces the selection with as much of `typed` as fits, without control characters.
    void insert(std::string_view typed);
    // Removes the selection or, without one, the character before (-1) or after (1) the caret.
    void erase(int side);

    // 0 is no limit.
    int maxLength = 0;
    bool allowsLineBreaks = false;

private:
    std::u32string characters;
    int anchorAt = 0;
    int caretAt = 0;
};

}  // namespace kz
