/*
 * Joins a text editor, which holds the text, caret and selection, to a layout that tells where
 * each character is on the screen. Typing and the editing keys go through edit, which drops the
 * layout when the text has changed; layout() makes it again when it is next needed. Presses and
 * vertical moves turn points into character indices with indexAt, and textOrigin scrolls so that
 * the caret stays in view. Anything that alters how the text is laid out has to clear `laidOut`.
 */
#include "runtime/text/EditableField.h"

#include <algorithm>

#include "platform/Graphics.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/display/Stage.h"
#include "runtime/input/Gesture.h"

namespace kz {
namespace {

constexpr char32_t maskCharacter = U'•';
constexpr Paint selectionPaint{0x4DA3FF, 0.35};
constexpr Seconds blinkTime = 530ms;
// As a part of the font size.
constexpr double caretWidth = 0.08;

// One square of size 1 serves for highlights and the mask, and another for the caret;
// stretchedOver gives them their size.
VisualPtr unitSquare(Paint paint) {
    using enum PathStep::Kind;
    return platform().graphics->shape(
        {{{{move, {0, 0}}, {line, {1, 0}}, {line, {1, 1}}, {line, {0, 1}}, {close}}, paint}});
}

// A box at 10, 20 that is 100 wide and 30 high takes the corner 1, 1 to 110, 50.
Matrix stretchedOver(const Rect& box) {
    return {box.width, 0, 0, box.height, box.x, box.y};
}

// The nearest scroll position to `scroll` that shows `from` to `to`, and no emptiness beyond the content.
double scrolledTo(double scroll, double from, double to, double view, double content) {
    // With a view of 100, content of 500 and a scroll of 50, showing 160 to 170 gives 70. `from`
    // is applied last, so the start wins if the range is larger than the view.
    return std::min(std::max(std::min(scroll, std::max(0.0, content - view)), to - view), from);
}

// Children come in display order and before their own children, which makes the order of the tab
// key.
void collectFields(const Sprite& sprite, std::vector<EditableField*>& fields) {
    for (const auto& child : sprite.children()) {
        if (auto* field = dynamic_cast<EditableField*>(child.get()); field && field->editable) fields.push_back(field);
        if (auto* inner = dynamic_cast<Sprite*>(child.get()); inner && inner->visible) collectFields(*inner, fields);
    }
}

}  // namespace

EditableField::EditableField(TextFormat format, Lines lines) : highlight(unitSquare(selectionPaint)) {
    editor.allowsLineBreaks = lines == Lines::several;
    // The first call also makes the caret, which rendering needs.
    setFormat(std::move(format));
    on(Event::focusIn).add(this, &EditableField::onFocusIn);
    on(Event::focusOut).add(this, &EditableField::onFocusOut);
    on(Event::pointerDown).add(this, &EditableField::onPress);
    on(Event::keyDown).add(this, &EditableField::onKey);
    on(Event::textInput).add(this, [this](const Event& event) { edit([&] { editor.insert(event.text); }); });
}

// This does not go through edit: it works on a field that is not editable, and does not dispatch
// `changed`.
void EditableField::setText(std::string_view text) {
    editor.setText(text);
    laidOut = nullptr;
}

void EditableField::setFormat(TextFormat format) {
    // Without a caret this is the first call, which must go on even if the format equals the
    // default one.
    if (caret && format == textFormat) return;
    textFormat = std::move(format);
    caret = unitSquare({textFormat.color});
    laidOut = nullptr;
}

void EditableField::setSize(double width, double height) {
    // The height has no part in the layout; it only matters for scrolling and centring.
    if (width != box.width) laidOut = nullptr;
    box = {0, 0, width, height};
}

void EditableField::setMasked(bool mask) {
    if (std::exchange(masked, mask) != mask) laidOut = nullptr;
}

void EditableField::assignFocus() {
    if (isOnStage()) stage().setFocus(this);
}

void EditableField::dropFocus() {
    // Without this check, a field could take the focus away from another one.
    if (hasFocus()) stage().setFocus(nullptr);
}

bool EditableField::hasFocus() const {
    return stage().focus().get() == this;
}

void EditableField::onFocusIn() {
    // A press anywhere else on the stage ends the focus. The listener lasts until onFocusOut
    // cancels the scope.
    listenFirst(stage(), Event::pointerDown, &focusScope, [this](const Event& press) {
        if (press.target != this) dropFocus();
    });
    blinkStart = now();
    platform().window->setTextInput(true);
    focusGained.dispatch();
}

void EditableField::onFocusOut() {
    focusScope.cancelAll();
    platform().window->setTextInput(false);
    focusLost.dispatch();
}

void EditableField::onPress(const Event& press) {
    // The index is found before the focus changes. An unfocused field shows its start and a
    // focused one its caret, so the text could shift under the pointer in between.
    const int index = indexAt(globalToLocal(press.position) - textOrigin());
    assignFocus();
    editor.moveCaret(index, false);
    blinkStart = now();
    // Dragging extends the selection from the pressed character. Both listeners are on the stage,
    // so the drag goes on, and ends, outside the field too.
    listenFirst(stage(), Event::pointerMove, &pressScope,
                [this](const Event&) { editor.moveCaret(indexAt(pointer() - textOrigin()), true); });
    listenFirst(stage(), Event::pointerUp, &pressScope, [this](const Event&) { pressScope.cancelAll(); });
}

void EditableField::onKey(const Event& event) {
    blinkStart = now();
    // Moving the caret does not go through edit, so it also works in a field that is not editable.
    if (const auto target = caretAfter(event)) return editor.moveCaret(*target, event.shift);
    Window& window = *platform().window;
    switch (event.key) {
        case Key::backspace: return edit([this] { editor.erase(-1); });
        case Key::erase: return edit([this] { editor.erase(1); });
        case Key::enter: return isMultiline() ? edit([this] { editor.insert("\n"); }) : entered.dispatch();
        case Key::tab: return focusNeighbour(event.shift);
        case Key::selectAll: return editor.select(0, editor.length());
        case Key::paste: return edit([&] { editor.insert(window.clipboardText()); });
        case Key::copy:
        case Key::cut:
            // Masked text never reaches the clipboard from here.
            if (masked || !editor.hasSelection()) return;
            window.setClipboardText(editor.selectedText());
            // In a field that is not editable edit does nothing, and a cut comes down to a copy.
            if (event.key == Key::cut) edit([this] { editor.erase(1); });
            return;
        default: return;
    }
}

std::optional<int> EditableField::caretAfter(const Event& event) const {
    const Rect at = layout().characterBox(editor.caret());
    const double middle = at.center().y;
    const bool collapses = editor.hasSelection() && !event.shift;
    constexpr double farAway = 1e9;
    switch (event.key) {
        // With 3 to 7 selected, left goes to 3 and right to 7. With shift held the caret moves by
        // one; at the very start that gives -1, which is left to moveCaret.
        case Key::left: return collapses ? editor.selectionStart() : editor.caret() - 1;
        case Key::right: return collapses ? editor.selectionEnd() : editor.caret() + 1;
        // The point lies in the middle of the line above, at the caret's x. Above the first line
        // indexAt still answers with the first line, and below the last with the last.
        case Key::up: return indexAt({at.x, middle - at.height - textFormat.leading});
        case Key::down: return indexAt({at.x, middle + at.height + textFormat.leading});
        case Key::home: return indexAt({-farAway, middle});
        case Key::end: return indexAt({farAway, middle});
        default: return std::nullopt;
    }
}

void EditableField::edit(const std::function<void()>& change) {
    if (!editable) return;
    const std::string before = text();
    change();
    blinkStart = now();
    // A change without effect, such as erasing in an empty field, only restarts the blinking.
    if (text() == before) return;
    // The layout goes before the dispatch, so that handlers which measure the field see the new
    // text.
    laidOut = nullptr;
    changed.dispatch();
}

void EditableField::focusNeighbour(bool backwards) {
    std::vector<EditableField*> fields;
    collectFields(stage(), fields);
    // Reversing the list lets one search serve both directions, and the step past its end wraps
    // around: of three fields, the last is followed by the first.
    if (backwards) std::ranges::reverse(fields);
    const auto own = std::ranges::find(fields, this);
    if (own == fields.end()) return;
    (own + 1 == fields.end() ? fields.front() : own[1])->assignFocus();
}

const TextLayout& EditableField::layout() const {
    if (!laidOut) {
        // One mask character stands for each character of the text, so indices mean the same in
        // the layout and the editor.
        const std::string shown = masked ? Text::encode(std::u32string(editor.length(), maskCharacter)) : text();
        laidOut = platform().graphics->text({{{shown, textFormat}}, box.width, isMultiline()});
    }
    return *laidOut;
}

int EditableField::indexAt(Point point) const {
    const auto& lines = layout().lines();
    // The search stops before the last line, which thereby takes all points further down.
    const auto line =
        std::find_if(lines.begin(), lines.end() - 1, [&](const auto& each) { return point.y < each.box.bottom(); });
    // The position after the last character of a broken line is shown at the start of the next.
    const int last = line->firstCharacter + line->length - (line == lines.end() - 1 ? 0 : 1);
    // The index passes each character whose middle is left of the point: with middles at 5, 15 and
    // 25, an x of 17 gives 2.
    int index = line->firstCharacter;
    while (index < last && layout().characterBox(index).center().x < point.x) ++index;
    return index;
}

// Although const, this moves `scroll` along, starting from where the last call left it.
Point EditableField::textOrigin() const {
    const Rect text = layout().bounds();
    const Rect at = layout().characterBox(hasFocus() ? editor.caret() : 0);
    if (isMultiline()) {
        scroll = scrolledTo(scroll, at.y, at.bottom(), box.height, text.height);
        return {0, -scroll};
    }
    const double top = (box.height - lineHeight()) / 2;
    // The caret's width is kept free, so that it still shows behind the last character.
    const double view = box.width - textFormat.size * caretWidth;
    if (text.width <= view) return {std::min(0.0, view - text.right()), top};
    scroll = scrolledTo(scroll, at.x - text.x, at.x - text.x, view, text.width);
    // Taking off `text.x` removes the offset that the layout gave the line: at -20 with a scroll
    // of 30, the origin is -10.
    return {-text.x - scroll, top};
}

void EditableField::renderContent(Scene& scene, const Matrix& transform, double opacity) const {
    const Matrix origin = Matrix::translation(textOrigin());
    // A line may be taller than its box without being cut.
    const Rect view = isMultiline() ? box : box.united({0, origin.ty, box.width, lineHeight()});
    SceneItem group{.matrix = transform, .alpha = opacity, .masked = true, .mask = {{highlight, stretchedOver(view)}}};

    const bool focused = hasFocus();
    for (const LineMetrics& line : layout().lines()) {
        // The selection is cut to each line: of 5 to 12, a line with characters 10 to 19 gets 10
        // to 12. The end is exclusive, so the last box is that of 11.
        const int from = std::max(editor.selectionStart(), line.firstCharacter);
        const int to = std::min(editor.selectionEnd(), line.firstCharacter + line.length);
        if (!focused || from >= to) continue;
        const Rect selected = layout().characterBox(from).united(layout().characterBox(to - 1));
        group.items.push_back({highlight, stretchedOver(selected).then(origin)});
    }
    // The calls of layout() above have filled `laidOut`. The order of the items puts the text over
    // the highlights and the caret over both.
    group.items.push_back({laidOut, origin});
    // Even counts show the caret: 0.6 s after the last input the count is 1 and it is hidden,
    // after 1.2 s it is 2 and it shows.
    if (focused && toInt((now() - blinkStart) / blinkTime) % 2 == 0) {
        Rect at = layout().characterBox(editor.caret());
        at.width = textFormat.size * caretWidth;
        group.items.push_back({caret, stretchedOver(at).then(origin)});
    }
    scene.push_back(std::move(group));
}

}  // namespace kz
