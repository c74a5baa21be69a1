#pragma once

#include <cstddef>
#include <vector>

#include "platform/Geometry.h"

// Where a tutorial's text box goes: somewhere that leaves in view what the step points at and what it speaks of.
namespace kz::BannerPlace {

struct Choice {
    // Which of the shapes offered, by index.
    std::size_t shape = 0;
    Point at;
    // How well it keeps clear: one more than the number of boxes also to be seen that it leaves in view, along with all
    // it avoids; 0 for a place that hides something it avoids.
    std::size_t rank = 0;
};

// The shapes are the box's sizes, the preferred first. The box keeps `margin` from the screen's edges and from every
// box it avoids. It tries the top and bottom middle of the screen, then the corners, nearest the targets first, with
// each shape in turn, then steps along the bottom and the top from the middle out, on the targets' side first, then
// rows between them, and takes the first place that meets neither a target (a control pointed at, or its arrow), nor
// a control of the screen behind (its buttons, and the faces of its people), nor a kept box. Where there is none, it
// takes the first place clear of the targets and the controls, and moves it onto any kept box that it would only cut,
// so that it covers that box whole rather than slicing it. With no place clear of the controls, it takes the first
// place clear of the targets and the kept boxes, and without one either, the first clear of the targets. The boxes
// `alsoKept` are left in view too, where a place leaves them and all the rest; where none leaves them all, the last of
// them gives way first.
Choice choose(const Rect& screen, double margin, const std::vector<Rect>& shapes, const std::vector<Rect>& targets,
              const std::vector<Rect>& kept, const std::vector<Rect>& controls = {},
              const std::vector<Rect>& alsoKept = {});

}  // namespace kz::BannerPlace
