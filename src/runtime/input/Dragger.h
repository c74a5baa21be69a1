#pragma once

#include "runtime/core/Signal.h"
#include "runtime/display/DisplayObject.h"

namespace kz {

// Carries one thing with the pointer, from a press to a release anywhere on the stage.
class Dragger : public Owner {
public:
    struct Rules {
        // In the thing's parent's space.
        std::optional<Rect> limits;
        // On every frame of the drag, and once more just before the drop.
        std::function<void()> moved;
        std::function<void()> dropped;
        // The drag ended without an answer.
        std::function<void()> cancelled;
        // Whether a cancelled drag puts the thing back where it was taken.
        bool returns = true;
    };

    // Cancels a drag in progress first.
    void begin(const Ref<DisplayObject>& thing, Rules rules);
    void cancel();
    // Puts the thing dragged last back where it was taken.
    void putBack() const;

    // Empty between drags.
    [[nodiscard]] const Ref<DisplayObject>& carried() const { return held; }

    // As each drag begins.
    Signal<> began;

private:
    Rules letGo();

    Ref<DisplayObject> held;
    Ref<DisplayObject> last;
    Point home;
    Rules rules;
};

}  // namespace kz
