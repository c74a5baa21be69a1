#pragma once

#include "platform/backends/qt/painting/PaintList.h"

namespace kz {

// A masked, filtered or fading group, composed as one picture. It stands for the group for as long as nothing inside
// changes, so its raster is reused like that of any drawing.
class GroupVisual : public Paintable {
public:
    GroupVisual(SceneItem group, ScenePainter& painter);

    [[nodiscard]] bool standsFor(const SceneItem& group) const;
    [[nodiscard]] Rect paintBounds() const override { return box; }
    [[nodiscard]] bool isComposed() const override { return true; }
    // Needs a clear image of its own under `on`.
    void draw(QPainter& on, ScenePainter& painter) const override;
    // What it is composed of, and the mask that cuts it.
    [[nodiscard]] const PaintList& parts() const { return items; }
    [[nodiscard]] const PaintList& maskParts() const { return mask; }

    // Where, in its own space, it differs from `other`, a group like it but for some of its parts: none where their
    // pictures could not be mended into one another, as for a group of other parts or bounds, or one that is masked
    // or filtered, whose mask or shadow is made from the whole picture.
    [[nodiscard]] std::optional<Rect> differenceFrom(const GroupVisual& other) const;
    // It takes the place of `before`, a group that differs from it only in `where`: until it has a picture of its own,
    // the picture of `before` may be mended there to make one.
    void replaces(std::shared_ptr<const GroupVisual> before, const Rect& where) const;
    struct Replaced {
        std::shared_ptr<const GroupVisual> group;
        Rect where;
    };
    // The group that it replaces, given once.
    [[nodiscard]] Replaced takeReplaced() const { return std::exchange(replaced, {}); }

private:
    void applyMask(QPainter& on, ScenePainter& painter) const;

    SceneItem source;
    PaintList items;
    PaintList mask;
    Rect box;
    mutable Replaced replaced;
};

}  // namespace kz
