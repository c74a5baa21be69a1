#pragma once

#include <string_view>
#include <vector>

#include "app/utils/Misc.h"
#include "runtime/display/BitmapData.h"
#include "runtime/display/MovieClip.h"

namespace kz {

// How much of a part of a figure the figure lets be seen: what the part colours drawn alone, and what the figure
// loses when the part is left out. A part behind a head or hair loses the figure little of what it colours.
struct PartSeen {
    DisplayObject* part;
    int alone;
    int seen;
};

inline int differingPixels(const BitmapData& one, const BitmapData& other) {
    int count = 0;
    for (int y = 0; y < one.height(); ++y) {
        for (int x = 0; x < one.width(); ++x) count += one.pixel(x, y) != other.pixel(x, y);
    }
    return count;
}

// Each shown part of these names in the figure as it is drawn now, at a quarter of its size.
inline std::vector<PartSeen> partsSeen(MovieClip& figure, std::initializer_list<std::string_view> names) {
    constexpr double drawnAt = 0.25;
    std::vector<DisplayObject*> parts;
    Misc::collectShown(figure, names, parts);
    std::vector<PartSeen> seen;
    if (parts.empty()) return seen;
    const Rect box = figure.localBounds();
    const Matrix inBox = Matrix::translation({-box.x, -box.y}).then(Matrix::scaling(drawnAt, drawnAt));
    const auto draw = [&](const Ref<DisplayObject>& what, const Matrix& where) {
        BitmapData drawing(static_cast<int>(box.width * drawnAt) + 1, static_cast<int>(box.height * drawnAt) + 1);
        drawing.draw(what, where);
        return drawing;
    };
    const BitmapData whole = draw(&figure, inBox);
    const BitmapData none(whole.width(), whole.height());
    for (DisplayObject* part : parts) {
        const Matrix inFigure = part->stageMatrix().then(figure.stageMatrix().inverted());
        const int alone = differingPixels(draw(part, inFigure.then(inBox)), none);
        part->visible = false;
        const int lost = differingPixels(whole, draw(&figure, inBox));
        part->visible = true;
        seen.push_back({part, alone, lost});
    }
    return seen;
}

}  // namespace kz
