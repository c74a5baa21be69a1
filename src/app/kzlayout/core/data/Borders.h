#pragma once

#include <string>

#include "platform/Geometry.h"

namespace kz {

// Four edge sizes: margins, padding or safe-area insets. Write `_left`, read `left()`.
class Borders {
public:
    // A number of layout units, or a percentage such as "10%". Any other text counts as 0.
    class Edge {
    public:
        Edge(double units = 0) : amount(units) {}
        Edge(int units) : amount(units) {}
        Edge(const char* text);
        Edge(const std::string& text) : Edge(text.c_str()) {}

        [[nodiscard]] double resolve(double whole) const { return isPercentage ? amount / 100 * whole : amount; }

    private:
        double amount = 0;
        bool isPercentage = false;
    };

    Edge _left, _right, _top, _bottom;
    // What percentages are taken of, each time an edge is read.
    Rect bounds;

    [[nodiscard]] double left() const { return _left.resolve(bounds.width); }
    [[nodiscard]] double right() const { return _right.resolve(bounds.width); }
    [[nodiscard]] double top() const { return _top.resolve(bounds.height); }
    [[nodiscard]] double bottom() const { return _bottom.resolve(bounds.height); }

    void set(Edge all) { set(all, all, all, all); }
    void set(Edge left, Edge right) { setRightLeft(left, right); }
    void set(Edge left, Edge right, Edge top, Edge bottom);
    void setRightLeft(Edge both) { setRightLeft(both, both); }
    void setRightLeft(Edge left, Edge right);
    void setTopBottom(Edge both) { setTopBottom(both, both); }
    void setTopBottom(Edge top, Edge bottom);
    void setToZero() { set(0); }

    // Shrinks the rectangle by the four edges.
    void applyToRect(Rect& rect) const;
    [[nodiscard]] std::string toString() const;
};

}  // namespace kz
