/*
 * Draws one picture through a placement matrix and can re-measure it by its painted pixels.
 * Drawing, bounds and hit tests all apply `placement` before the outer transform; once cropped,
 * bounds come from the stored box instead.
 */
#include "runtime/display/Bitmap.h"

#include <cmath>

namespace kz {

void Bitmap::setBitmapData(const BitmapData& data) {
    setVisual(data.visual());
}

void Bitmap::setVisual(VisualPtr picture, const Matrix& where) {
    visual = std::move(picture);
    placement = where;
    cropped.reset();
}

BitmapData Bitmap::bitmapData() const {
    const Rect box = localBounds();
    BitmapData data(toInt(std::ceil(box.width)), toInt(std::ceil(box.height)));
    Scene scene;
    renderContent(scene, Matrix::translation(box.topLeft() * -1), 1);
    data.draw(scene);
    return data;
}

void Bitmap::cropToAlpha() {
    const Rect painted = bitmapData().opaqueBounds();
    if (painted.isEmpty()) return;
    // Needs the bounds from before `cropped` is set. With the box's corner at (-10, -5) and paint
    // starting at pixel (3, 2), the shift is (7, 3).
    placement = placement.then(Matrix::translation((localBounds().topLeft() + painted.topLeft()) * -1));
    cropped = Rect{0, 0, painted.width, painted.height};
}

Rect Bitmap::boundsUnder(const Matrix& transform) const {
    if (cropped) return transform.mapBox(*cropped);
    return placement.then(transform).mapBox(visual ? visual->bounds() : Rect{});
}

void Bitmap::renderContent(Scene& scene, const Matrix& transform, double opacity) const {
    if (visual) scene.push_back({visual, placement.then(transform), opacity});
}

bool Bitmap::covers(Point local) const {
    return visual && visual->covers(placement.inverted().map(local));
}

}  // namespace kz
