/*
 * Does the arithmetic of points, rectangles and affine transforms. Each operation returns a new
 * value and leaves its operands as they were.
 */
#include "platform/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kz {

double Point::length() const {
    return std::hypot(x, y);
}

// The right and bottom edges are outside, so a point on the border of two adjoining rectangles
// belongs to just one.
bool Rect::contains(Point point) const {
    return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    const Rect common{left, top, std::min(right(), other.right()) - left, std::min(bottom(), other.bottom()) - top};
    // Rectangles that lie apart give a negative width or height here, which becomes the zero
    // rectangle.
    return common.isEmpty() ? Rect{} : common;
}

Rect Rect::united(const Rect& other) const {
    // Both sides must be missing for a rectangle to be ignored; a line of width 5 and height 0
    // still extends the result.
    if (other.width <= 0 && other.height <= 0) return *this;
    if (width <= 0 && height <= 0) return other;
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Rect Rect::grown(double margin) const {
    return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
}

Point Rect::clamp(Point point) const {
    // std::clamp needs its lower bound first, and a negative width puts right() below x.
    return {std::clamp(point.x, std::min(x, right()), std::max(x, right())),
            std::clamp(point.y, std::min(y, bottom()), std::max(y, bottom()))};
}

Matrix Matrix::placing(Point position, double scaleX, double scaleY, double degrees) {
    // Without a turn, the trigonometry is skipped and the zeros are exact.
    if (degrees == 0) return {scaleX, 0, 0, scaleY, position.x, position.y};
    const double radians = degrees * std::numbers::pi / 180;
    const double cos = std::cos(radians);
    const double sin = std::sin(radians);
    return {cos * scaleX, sin * scaleX, -sin * scaleY, cos * scaleY, position.x, position.y};
}

// The offset is this transform's own, sent through the outer one: doubling and then moving by 5
// takes x = 3 to 11.
Matrix Matrix::then(const Matrix& outer) const {
    const Point offset = outer.map({tx, ty});
    return {a * outer.a + b * outer.c,
            a * outer.b + b * outer.d,
            c * outer.a + d * outer.c,
            c * outer.b + d * outer.d,
            offset.x,
            offset.y};
}

Matrix Matrix::inverted() const {
    // Must precede the divisions, as the determinant is zero here.
    if (isFlat()) return {};
    const double det = a * d - b * c;
    return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
}

// Adds up the two mapped sides instead of mapping four corners; their negative parts pull the
// corner back. A 4 by 2 rectangle at the origin, turned by 90 degrees, has the sides (0, 4) and
// (-2, 0), which gives x = -2, y = 0, width 2 and height 4.
Rect Matrix::mapBox(const Rect& rect) const {
    const Point corner = map(rect.topLeft());
    const Point across{a * rect.width, b * rect.width};
    const Point down{c * rect.height, d * rect.height};
    return {corner.x + std::min(across.x, 0.0) + std::min(down.x, 0.0),
            corner.y + std::min(across.y, 0.0) + std::min(down.y, 0.0), std::abs(across.x) + std::abs(down.x),
            std::abs(across.y) + std::abs(down.y)};
}

}  // namespace kz
