/*
 * Turns scripted input into window events, which wait in a list until takeEvents hands them over
 * and empties it. Taps, key presses and typed text are built from the smaller events, in the order
 * press then release.
 */
#include "platform/headless/HeadlessWindow.h"

#include <algorithm>

#include "runtime/core/Text.h"

namespace kz {

using Kind = WindowEvent::Kind;

void HeadlessWindow::resize(Size screen) {
    size = screen;
    send({.kind = Kind::resize});
}

void HeadlessWindow::tap(Point at) {
    press(at);
    release(at);
}

void HeadlessWindow::pressKey(Key key, bool shift) {
    send({.kind = Kind::keyDown, .key = key, .shift = shift});
    send({.kind = Kind::keyUp, .key = key, .shift = shift});
}

void HeadlessWindow::type(std::string_view text) {
    for (const char32_t character : Text::decode(text)) {
        send({.kind = Kind::keyDown});
        send({.kind = Kind::text, .text = Text::encode({&character, 1})});
        send({.kind = Kind::keyUp});
    }
}

void HeadlessWindow::setActive(bool active) {
    send({.kind = active ? Kind::activate : Kind::deactivate});
}

void HeadlessWindow::setOrientation(Orientation orientation) {
    const auto [shorter, longer] = std::minmax({size.width, size.height});
    // At 1334 by 750, portrait gives 750 by 1334. A screen that already lies the right way gets no
    // resize event.
    const Size turned = orientation == Orientation::portrait ? Size{shorter, longer} : Size{longer, shorter};
    if (turned != size) resize(turned);
}

}  // namespace kz
