/*
 * Reads edge sizes from text and takes them off rectangles, with percentages resolved against
 * bounds.
 */
#include "app/kzlayout/core/data/Borders.h"

#include <charconv>

#include "runtime/core/Text.h"

namespace kz {

Borders::Edge::Edge(const char* text) : isPercentage(Text::contains(text, "%")) {
    const std::string number = Text::trimmed(text);
    // from_chars accepts no leading blanks, hence the trimming, and stops at the percent sign: "
    // 10%" gives 10, which is 20 units of a whole of 200.
    if (isPercentage) std::from_chars(number.data(), number.data() + number.size(), amount);
}

void Borders::set(Edge left, Edge right, Edge top, Edge bottom) {
    setRightLeft(left, right);
    setTopBottom(top, bottom);
}

void Borders::setRightLeft(Edge left, Edge right) {
    _left = left;
    _right = right;
}

void Borders::setTopBottom(Edge top, Edge bottom) {
    _top = top;
    _bottom = bottom;
}

void Borders::applyToRect(Rect& rect) const {
    // Edges of 5 turn {0, 0, 100, 50} into {5, 5, 90, 40}.
    rect = {rect.x + left(), rect.y + top(), rect.width - left() - right(), rect.height - top() - bottom()};
}

std::string Borders::toString() const {
    return "[Borders l:" + Text::fromNumber(left()) + " r:" + Text::fromNumber(right()) +
           " t:" + Text::fromNumber(top()) + " b:" + Text::fromNumber(bottom()) + " ]";
}

}  // namespace kz
