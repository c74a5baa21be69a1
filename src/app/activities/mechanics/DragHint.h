#pragma once

#include <optional>

#include "runtime/display/MovieClip.h"

namespace kz {

// A hand that shows a child that a thing is dragged, where the thing does not look it: it presses on the thing,
// slides along a short way and lifts, a few times over, and goes for good at the child's first drag.
class DragHint : public Owner {
public:
    // In the layer, whose units are the scene's, over a point of the thing in its own design units, or else over its
    // middle; the way is in design units too.
    void show(Sprite& layer, const Ref<DisplayObject>& thing, Point way, std::optional<Point> grip = std::nullopt);
    // At once, and for the rest of the game.
    void end();

private:
    void stroke(int left);

    Ref<MovieClip> hand;
    [[nodiscard]] Point pressed() const;

    Ref<DisplayObject> thing;
    Point way;
    std::optional<Point> grip;
};

}  // namespace kz
