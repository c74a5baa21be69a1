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

private:
    void applyMask(QPainter& on, ScenePainter& painter) const;

    SceneItem source;
    PaintList items;
    PaintList mask;
    Rect box;
};

}  // namespace kz
