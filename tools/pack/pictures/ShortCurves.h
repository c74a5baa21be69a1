#pragma once

#include <string>
#include <string_view>

#include "pack/pictures/Svg.h"

namespace kz::pack::svg {

// The same outline as path data `d`, in absolute moves, lines and cubic curves, each curve and arc cut into pieces
// `pieces` times shorter. Throws on data that it cannot read.
std::string withShortCurves(std::string_view d, int pieces);

// Qt strokes a long curve along a line a little beside the true one, by a pixel or more where the stroke is wide; its
// strokes of short curves lie where they should. Cuts the curves of every stroked path, circle, ellipse and rounded
// rectangle in `root` short, which draws the same shapes. Whether anything was cut.
bool cutStrokedCurves(Node root);

}  // namespace kz::pack::svg
