#pragma once

#include <string>
#include <vector>

#include "platform/Scene.h"

namespace kz {

enum class Orientation { portrait, landscape };

enum class Key {
    other,
    back,
    enter,
    tab,
    backspace,
    erase,
    left,
    right,
    up,
    down,
    home,
    end,
    selectAll,
    copy,
    cut,
    paste
};

// Something that happened to the window. Mouse and touch both arrive as the one pointer.
struct WindowEvent {
    enum class Kind {
        resize,
        pointerDown,
        pointerMove,
        pointerUp,
        pointerLeave,
        wheel,
        keyDown,
        keyUp,
        text,
        activate,
        deactivate,
        closeRequest,
    };

    Kind kind = Kind::resize;
    // In stage pixels.
    Point position;
    // Stage pixels to scroll by; positive moves the content down.
    double wheelDelta = 0;
    Key key = Key::other;
    bool shift = false;
    // Typed or composed characters.
    std::string text;
};

// The surface that the stage is shown on, and the source of input. It sends its first resize unasked.
class Window {
public:
    virtual ~Window() = default;

    // In device pixels.
    [[nodiscard]] virtual Size stageSize() const = 0;
    [[nodiscard]] virtual double pixelRatio() const = 0;
    // Gives the stage that shape; a resize follows if its size changes.
    virtual void setOrientation(Orientation orientation) = 0;

    virtual std::vector<WindowEvent> takeEvents() = 0;
    // Repaints what differs from the scene presented last.
    virtual void present(Scene scene) = 0;

    enum class Cursor { arrow, hand, text, hidden };
    virtual void setCursor(Cursor cursor) = 0;
    // Turns the input method (dead keys, a soft keyboard) on or off.
    virtual void setTextInput(bool wanted) = 0;
    [[nodiscard]] virtual std::string clipboardText() const = 0;
    virtual void setClipboardText(const std::string& text) = 0;
};

}  // namespace kz
