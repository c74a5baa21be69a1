#pragma once

#include <optional>

#include "runtime/display/MovieClip.h"

namespace kz {

// A hand that shows a child that a thing is dragged, where the thing does not look it: it presses on the thing,
// slides along a short way and lifts, a few times over, and goes for good at the child's first drag.
class DragHint : public Owner {
public:
    // In the layer, whose units are the scene's, over a point of the thing in its own design units, or else over its
    // middle; the way is in design units too. Given a copy of the thing, the hand carries it along that way at each
    // stroke, so that even a still picture shows the thing taken from its place.
    void show(Sprite& layer, const Ref<DisplayObject>& thing, Point way, std::optional<Point> grip = std::nullopt,
              Ref<DisplayObject> carried = nullptr);
    // At once, and for the rest of the game.
    void end();
    // Whether it has been shown, or ended before.
    [[nodiscard]] bool begun() const { return hand != nullptr || isClosed(); }

private:
    void stroke(int left);
    void lift();

    Ref<MovieClip> hand;
    [[nodiscard]] Point pressed() const;

    Ref<DisplayObject> thing;
    // The copy that the hand carries, under it in the layer, if any.
    Ref<DisplayObject> carried;
    Point way;
    std::optional<Point> grip;
};

}  // namespace kz
