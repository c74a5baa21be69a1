/*
 * Records drawing calls as a list of figures, each a path with its own fill and stroke, and turns
 * them into one platform visual. The visual is built when bounds, painting or a hit test first ask
 * for it, and append drops it whenever the path grows. The pen carries the end of the last step
 * over to the next, across changes of style too.
 */
#include "runtime/display/Shape.h"

#include <algorithm>

#include "runtime/core/Runtime.h"

namespace kz {

using enum PathStep::Kind;

Shape& Shape::clear() {
    // One figure always remains, since the other methods use the front and back of the list
    // unchecked.
    figures.assign(1, {});
    pen = {};
    built = nullptr;
    return *this;
}

Figure& Shape::restyle() {
    const Figure& last = figures.back();
    // What is drawn already keeps its style: a figure with a path is left alone and a new one
    // starts from its styles. Without a path, the styles are changed in place.
    if (!last.path.empty()) figures.push_back({{}, last.fill, last.stroke, last.strokeWidth});
    return figures.back();
}

Shape& Shape::beginFill(Color color, double alpha) {
    restyle().fill = Paint{color, alpha};
    return *this;
}

Shape& Shape::endFill() {
    restyle().fill.reset();
    return *this;
}

Shape& Shape::lineStyle(double width, Color color, double alpha) {
    Figure& figure = restyle();
    figure.stroke = width > 0 ? std::optional(Paint{color, alpha}) : std::nullopt;
    figure.strokeWidth = width;
    return *this;
}

Shape& Shape::append(const PathStep& step) {
    auto& path = figures.back().path;
    // A line drawn just after a change of style has an empty path, so it starts where the last
    // figure ended.
    if (path.empty() && step.kind != move) path.push_back({move, pen});
    path.push_back(step);
    pen = step.to;
    built = nullptr;
    return *this;
}

Shape& Shape::moveTo(Point point) {
    return append({move, point});
}

Shape& Shape::lineTo(Point point) {
    return append({line, point});
}

Shape& Shape::curveTo(Point control, Point end) {
    // Raises a quadratic curve to a cubic. From (0, 0) by control (30, 30) to (60, 0), the two
    // control points are (20, 20) and (40, 20).
    return append({curve, end, pen + (control - pen) * (2.0 / 3), end + (control - end) * (2.0 / 3)});
}

Shape& Shape::drawRoundRect(const Rect& box, double radius) {
    // A box of 80 by 40 holds a radius of 30 down to 20, and a negative one becomes 0.
    const double fitted = std::max(0.0, std::min({radius, box.width / 2, box.height / 2}));
    return drawRounded(box, {fitted, fitted});
}

Shape& Shape::drawEllipse(const Rect& box) {
    return drawRounded(box, {box.width / 2, box.height / 2});
}

Shape& Shape::drawRounded(const Rect& box, Point radii) {
    // How far towards the corner a cubic curve's control points lie for it to pass as a quarter circle.
    constexpr double pull = 0.5523;
    // The two offsets lead from the corner to where its arc begins and ends. With no radius both
    // are zero, and the line simply reaches the corner.
    const auto round = [&](Point corner, Point before, Point after) {
        lineTo(corner + before);
        if (radii.x > 0) append({curve, corner + after, corner + before * (1 - pull), corner + after * (1 - pull)});
    };
    const Point start{box.x + radii.x, box.y};
    moveTo(start);
    round({box.right(), box.y}, {-radii.x, 0}, {0, radii.y});
    round({box.right(), box.bottom()}, {0, -radii.y}, {-radii.x, 0});
    round({box.x, box.bottom()}, {radii.x, 0}, {0, -radii.y});
    round(box.topLeft(), {0, radii.y}, {radii.x, 0});
    return append({PathStep::Kind::close, start});
}

const VisualPtr& Shape::visual() const {
    // A further figure is only begun once the last has a path, so an empty first path means that
    // nothing is drawn.
    if (!built && !figures.front().path.empty()) built = platform().graphics->shape(figures);
    return built;
}

Rect Shape::boundsUnder(const Matrix& transform) const {
    return transform.mapBox(visual() ? visual()->bounds() : Rect{});
}

void Shape::renderContent(Scene& scene, const Matrix& transform, double opacity) const {
    if (visual()) scene.push_back({visual(), transform, opacity});
}

bool Shape::covers(Point local) const {
    return visual() && visual()->covers(local);
}

}  // namespace kz
