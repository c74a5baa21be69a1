#pragma once

#include "runtime/display/MovieClip.h"

namespace kz {

// A library clip (`as=Button`) that is one touch target, a little larger than it looks, shrinks while pressed and sends
// exactly one Event::click per tap. Its origin is its top left corner.
class Button : public MovieClip {
public:
    explicit Button(const ClipSource& source);

    void activate();
    // Greys the button out and lets it ignore presses.
    void inactivate();
    void setActivated(bool active) { active ? activate() : inactivate(); }
    [[nodiscard]] bool isActivated() const { return activated; }

    // Shows a frame, and no longer clicks until `activate`.
    void gotoLabel(std::string_view label, bool disableMouse = false);
    // From now on a release on the button clicks without the shrink.
    void disableEffect();
    void disableActiveZone();
    // Its own bounds, without the touch zone.
    [[nodiscard]] Rect artBounds() const;
    // A button that leaves the stage goes inert; call this before moving one to another parent.
    void disableNextRemovedFromStage() { nextRemovedFromStageDisabled = true; }

    void down();
    // Restores the look of a pressed button, without a click.
    void up();

private:
    void arrive();
    void listenForPresses();
    void release(const Event& event);
    void sendClick();
    void showLanguage();

    Owner presses;
    Owner releases;
    Ref<DisplayObject> activeZone;
    // Where the button stood, and at what scale, while it is pressed.
    std::optional<std::pair<Point, Point>> resting;
    bool activated = true;
    bool activeZoneEnabled = true;
    bool authorizeClick = false;
    bool nextRemovedFromStageDisabled = false;
};

using ButtonHD = Button;

// The look of every control that cannot be used now: greyed, and as opaque as ever.
void greyOut(DisplayObject& control, bool greyed);

}  // namespace kz
