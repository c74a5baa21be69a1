#pragma once

#include <utility>

#include "platform/Window.h"

namespace kz {

// A phone's screen that nobody looks at. What a script does to it reaches the app in the next frame.
class HeadlessWindow : public Window {
public:
    // Turning the screen swaps its sides.
    explicit HeadlessWindow(Size screen) { resize(screen); }

    void resize(Size screen);
    void press(Point at) { send({.kind = WindowEvent::Kind::pointerDown, .position = at}); }
    void move(Point to) { send({.kind = WindowEvent::Kind::pointerMove, .position = to}); }
    void release(Point at) { send({.kind = WindowEvent::Kind::pointerUp, .position = at}); }
    void tap(Point at);
    void pressKey(Key key, bool shift = false);
    // One key press for each character, as a keyboard sends them.
    void type(std::string_view text);
    void setActive(bool active);
    void send(WindowEvent event) { events.push_back(std::move(event)); }

    [[nodiscard]] Cursor cursor() const { return shownCursor; }
    [[nodiscard]] bool wantsText() const { return textWanted; }

    [[nodiscard]] Size stageSize() const override { return size; }
    [[nodiscard]] double pixelRatio() const override { return 1; }
    void setOrientation(Orientation orientation) override;
    std::vector<WindowEvent> takeEvents() override { return std::exchange(events, {}); }
    void present(Scene) override {}
    void setCursor(Cursor cursor) override { shownCursor = cursor; }
    void setTextInput(bool wanted) override { textWanted = wanted; }
    [[nodiscard]] std::string clipboardText() const override { return clipboard; }
    void setClipboardText(const std::string& text) override { clipboard = text; }

private:
    Size size;
    std::vector<WindowEvent> events;
    Cursor shownCursor = Cursor::arrow;
    bool textWanted = false;
    std::string clipboard;
};

}  // namespace kz
