#pragma once

#include "runtime/display/BitmapData.h"
#include "runtime/display/DisplayObject.h"

namespace kz {

// Shows a picture: a library's drawing, which stays sharp at any scale, or pixels. Touches on it go to its parent.
class Bitmap : public DisplayObject {
public:
    Bitmap() = default;
    explicit Bitmap(VisualPtr visual, const Matrix& placement = {}) : visual(std::move(visual)), placement(placement) {}
    explicit Bitmap(const BitmapData& data) { setBitmapData(data); }

    // Shows the pixels as they are now; call it again after changing them.
    void setBitmapData(const BitmapData& data);
    void setVisual(VisualPtr picture, const Matrix& where = {});
    // The picture at one pixel a unit.
    [[nodiscard]] BitmapData bitmapData() const;

    // Makes the box around the pixels that are not fully transparent the picture's bounds, with its corner at (0, 0).
    void cropToAlpha();

protected:
    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;
    void renderContent(Scene& scene, const Matrix& transform, double opacity) const override;
    [[nodiscard]] bool covers(Point local) const override;

private:
    VisualPtr visual;
    Matrix placement;
    std::optional<Rect> cropped;
};

}  // namespace kz
