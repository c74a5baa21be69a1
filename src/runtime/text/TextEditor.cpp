/*
 * Edits a string of decoded characters around an anchor and a caret. Changes work on the range
 * between the two and then collapse it through moveCaret, whose clamping relies on the characters
 * being up to date.
 */
#include "runtime/text/TextEditor.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace kz {
namespace {

bool isControl(char32_t character) {
    return character < U' ' || (character >= 0x7F && character < 0xA0) || character == 0x2028 || character == 0x2029;
}

}  // namespace

std::string TextEditor::text() const {
    return Text::encode(characters);
}

void TextEditor::setText(std::string_view text) {
    characters = Text::decode(text);
    moveCaret(length(), false);
}

std::string TextEditor::selectedText() const {
    return Text::encode(characters.substr(selectionStart(), selectionEnd() - selectionStart()));
}

void TextEditor::select(int anchor, int caret) {
    anchorAt = std::clamp(anchor, 0, length());
    caretAt = std::clamp(caret, 0, length());
}

void TextEditor::insert(std::string_view typed) {
    std::u32string added = Text::decode(typed);
    std::erase_if(added, [this](char32_t each) { return isControl(each) && !(allowsLineBreaks && each == U'\n'); });
    const int selected = selectionEnd() - selectionStart();
    // Replaced characters make room: with a limit of 10, a length of 9 and 2 selected, 3 fit. The
    // room is negative if setText went past the limit, hence the max.
    if (maxLength > 0) added = added.substr(0, std::max(0, maxLength - length() + selected));
    if (added.empty()) return;
    characters.replace(selectionStart(), selected, added);
    moveCaret(selectionStart() + static_cast<int>(added.size()), false);
}

void TextEditor::erase(int side) {
    // Selects the neighbouring character first; at either end the clamp leaves nothing to erase.
    if (!hasSelection()) moveCaret(caretAt + side, true);
    characters.erase(selectionStart(), selectionEnd() - selectionStart());
    moveCaret(selectionStart(), false);
}

}  // namespace kz
