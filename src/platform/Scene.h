#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Geometry.h"

namespace kz {

// Something that can be painted: a drawing, an image, a shape or laid-out text. Graphics makes them, and they never
// change, so a painter can cache them and find what moved by comparing pointers.
class Visual {
public:
    virtual ~Visual() = default;

    [[nodiscard]] virtual Rect bounds() const = 0;
    // Whether a touch at this point of the visual's own space lands on it.
    [[nodiscard]] virtual bool covers(Point point) const { return bounds().contains(point); }
};

using VisualPtr = std::shared_ptr<const Visual>;

// A drop shadow or, at distance 0, a glow. Lengths are in the filtered object's own units.
struct Filter {
    Color color = 0x000000;
    double alpha = 1;
    double blur = 4;
    double strength = 1;
    double distance = 0;
    double angle = 45;
    // Laid over the object's own pixels, as a veil of its shape, rather than under them. Made by code only.
    bool over = false;

    bool operator==(const Filter&) const = default;
};

// One entry of a scene: a visual, or a group that is composed by itself because it is masked, filtered or cached.
struct SceneItem {
    VisualPtr visual;
    // From the item's own space to the scene's. The items of a group and of its mask are in the group's space.
    Matrix matrix;
    double alpha = 1;

    std::vector<SceneItem> items;
    bool masked = false;
    std::vector<SceneItem> mask;
    std::vector<Filter> filters;
    // Composed as one picture, which is copied for as long as nothing inside changes, wherever the group moves.
    bool cached = false;

    bool operator==(const SceneItem&) const = default;
};

// What to paint, bottom first.
using Scene = std::vector<SceneItem>;

}  // namespace kz
