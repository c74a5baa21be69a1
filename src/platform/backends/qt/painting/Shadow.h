#pragma once

#include "platform/backends/qt/painting/Paintable.h"

namespace kz {

// How far a filter moves its shadow, and how far the blur spreads it.
Point offsetOf(const Filter& filter);
double reachOf(const Filter& filter);

// The blurred and tinted silhouette of an image in which one unit is `scale` pixels.
QImage shadowOf(const QImage& image, const Filter& filter, double scale);

}  // namespace kz
