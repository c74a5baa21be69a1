#pragma once

#include "platform/backends/qt/painting/Paintable.h"

namespace kz {

// Pixels made by the app or by a video.
class ImageVisual : public Visual, public Paintable {
public:
    explicit ImageVisual(std::shared_ptr<const Pixels> pixels) : pixels(std::move(pixels)) {}

    [[nodiscard]] Rect bounds() const override { return {0, 0, 1.0 * pixels->size.width, 1.0 * pixels->size.height}; }
    [[nodiscard]] Rect paintBounds() const override { return bounds(); }
    void draw(QPainter& on, ScenePainter& painter) const override;
    [[nodiscard]] bool wantsRaster(double scale) const override;

private:
    std::shared_ptr<const Pixels> pixels;
};

// Stretches an image over a box, averaging its pixels where it is shown much smaller than it is.
void drawSmoothly(QPainter& on, const QImage& image, const Rect& box);

}  // namespace kz
