#pragma once

#include "pack/pictures/Lettering.h"
#include "pack/pictures/PictureFinder.h"
#include "pack/pictures/Rasterizer.h"

namespace kz::pack {

// Makes the file that a library holds for a drawing: a self-contained SVG where the app can paint it, with bitmaps
// for just the embedded pictures that it cannot, or else a PNG.
class PictureBaker {
public:
    PictureBaker(PictureFinder& finder, const Lettering& lettering, const Rasterizer& rasterizer)
        : finder(finder), lettering(lettering), rasterizer(rasterizer) {}

    // `pixels` is the most that the drawing's longer side covers on a screen.
    Bytes bake(const Drawing& drawing, double pixels);

private:
    enum class Embedded { asDrawings, asBitmapsWhereNeeded };

    Bytes flatten(const Drawing& drawing, double pixels, Embedded embedded, int depth);
    Bytes bake(const Drawing& drawing, double pixels, int depth);
    bool spillsOver(Drawing drawing);
    [[nodiscard]] Bytes bitmap(const Bytes& svg, const Drawing& drawing, double pixels) const;
    void embed(svg::Node image, const Drawing& parent, double pixels, Embedded embedded, int depth);

    PictureFinder& finder;
    const Lettering& lettering;
    const Rasterizer& rasterizer;
};

}  // namespace kz::pack
