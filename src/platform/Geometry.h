#pragma once

#include <cstdint>

namespace kz {

struct Point {
    double x = 0;
    double y = 0;

    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
    constexpr Point operator*(double factor) const { return {x * factor, y * factor}; }
    bool operator==(const Point&) const = default;
    [[nodiscard]] double length() const;
};

struct Size {
    int width = 0;
    int height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point topLeft() const { return {x, y}; }
    [[nodiscard]] constexpr Point center() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return !(width > 0 && height > 0); }
    [[nodiscard]] bool contains(Point point) const;
    [[nodiscard]] bool intersects(const Rect& other) const { return !intersected(other).isEmpty(); }
    [[nodiscard]] Rect intersected(const Rect& other) const;
    // A rectangle with neither width nor height adds nothing.
    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect grown(double margin) const;
    [[nodiscard]] Point clamp(Point point) const;
    bool operator==(const Rect&) const = default;
};

// An affine transform: x' = a x + c y + tx, y' = b x + d y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static Matrix translation(Point offset) { return {1, 0, 0, 1, offset.x, offset.y}; }
    static Matrix scaling(double x, double y) { return {x, 0, 0, y, 0, 0}; }
    // Scales, then turns clockwise, then moves.
    static Matrix placing(Point position, double scaleX, double scaleY, double degrees);

    // This transform followed by `outer`.
    [[nodiscard]] Matrix then(const Matrix& outer) const;
    // A transform that flattens everything has no inverse and gives the identity.
    [[nodiscard]] Matrix inverted() const;
    [[nodiscard]] bool isFlat() const { return a * d - b * c == 0; }
    [[nodiscard]] Point map(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }
    // The box around the transformed rectangle.
    [[nodiscard]] Rect mapBox(const Rect& rect) const;
    bool operator==(const Matrix&) const = default;
};

// 0xRRGGBB
using Color = std::uint32_t;

}  // namespace kz
