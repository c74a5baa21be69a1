#pragma once

#include <utility>

#include "runtime/display/DisplayObject.h"

// From design units and screen edges to the units of the landscape main view.
namespace kz::ResolutionTools {

enum Side { TOP, BOTTOM, LEFT, RIGHT };

// Both cut the fraction off first.
int posX(double x);
int posY(double y);
Point pos(Point design);

// Puts an object whose origin is its top left corner `distance` stage pixels from an edge of the screen.
void align(const Ref<DisplayObject>& object, Side side, int distance);
void center(const Ref<DisplayObject>& object);
// On a very wide screen, how far in from each side the interface keeps, so that it stays over the scene rather than
// following the screen's edges; 0 elsewhere. In units of the main view.
double sideInset();
// What the screen shows of a scene's decor, from its left edge to its right one, in the decor's design units (which
// start the format gap to the left of the main view's origin).
std::pair<double, double> seenSpan();

int mouseX();
int mouseY();

}  // namespace kz::ResolutionTools
