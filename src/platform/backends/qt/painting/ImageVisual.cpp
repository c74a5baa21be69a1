/*
 * Draws pixels straight from their shared memory, averaging them down first when they are shown at
 * less than half their width.
 */
#include "platform/backends/qt/painting/ImageVisual.h"

namespace kz {
namespace {

// Below this scale, interpolating between neighbours skips pixels and edges sparkle.
constexpr double smallestSmoothScale = 0.5;

}  // namespace

void ImageVisual::draw(QPainter& on, ScenePainter&) const {
    drawSmoothly(on, viewOf(*pixels), bounds());
}

bool ImageVisual::wantsRaster(double scale) const {
    return scale < smallestSmoothScale;
}

void drawSmoothly(QPainter& on, const QImage& image, const Rect& box) {
    const Point stretch = stretchOf(fromQt(on.transform()));
    const QSizeF shown(box.width * stretch.x, box.height * stretch.y);
    if (shown.width() >= image.width() * smallestSmoothScale) return on.drawImage(toQt(box), image);
    // An image 400 wide shown 100 wide is first reduced to 100. The bounds keep either side from
    // growing or rounding to zero.
    const QSize reduced = shown.boundedTo(image.size()).toSize().expandedTo({1, 1});
    on.drawImage(toQt(box), image.scaled(reduced, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
}

}  // namespace kz
