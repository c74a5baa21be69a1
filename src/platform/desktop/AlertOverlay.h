#pragma once

#include <deque>

#include "platform/Device.h"
#include "platform/Graphics.h"
#include "platform/Mailbox.h"
#include "platform/Window.h"

namespace kz {

// The device's alerts, drawn over the stage one at a time.
class AlertOverlay {
public:
    AlertOverlay(std::shared_ptr<Graphics> graphics, std::shared_ptr<Mailbox> mailbox)
        : graphics(std::move(graphics)), mailbox(std::move(mailbox)) {}

    void show(Alert alert, std::function<void()> closed) { waiting.push_back({std::move(alert), std::move(closed)}); }
    void addTo(Scene& scene, Size stage);
    // True for input that the app must not get because an alert is in front. The button and Enter close the alert.
    bool intercepts(const WindowEvent& event);

private:
    struct Entry {
        Alert alert;
        std::function<void()> closed;
    };

    void layOut(Size stage);
    void close();

    std::shared_ptr<Graphics> graphics;
    std::shared_ptr<Mailbox> mailbox;
    std::deque<Entry> waiting;
    Scene picture;
    Size laidOutFor;
    Rect button;
    // Where the present press began, if it began on the alert.
    std::optional<Point> pressedAt;
};

}  // namespace kz
