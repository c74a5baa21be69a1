#include "platform/backends/qt/painting/ShapeVisual.h"

namespace kz {
namespace {

QPainterPath pathOf(const std::vector<PathStep>& steps) {
    QPainterPath path;
    for (const PathStep& step : steps) {
        switch (step.kind) {
            case PathStep::Kind::move: path.moveTo(toQt(step.to)); break;
            case PathStep::Kind::line: path.lineTo(toQt(step.to)); break;
            case PathStep::Kind::curve: path.cubicTo(toQt(step.control1), toQt(step.control2), toQt(step.to)); break;
            case PathStep::Kind::close: path.closeSubpath(); break;
        }
    }
    return path;
}

bool shows(const QBrush& fill) {
    return fill != Qt::NoBrush && fill.color().alpha() > 0;
}

bool shows(const QPen& outline) {
    return outline != Qt::NoPen && outline.color().alpha() > 0;
}

bool fillsItsBounds(const QPainterPath& path) {
    constexpr double hair = 0.01;
    // A rectangle is a move, four lines and perhaps a close.
    constexpr int mostRectangleElements = 6;
    return path.elementCount() <= mostRectangleElements &&
           path.contains(path.boundingRect().adjusted(hair, hair, -hair, -hair));
}

}  // namespace

ShapeVisual::ShapeVisual(const std::vector<Figure>& figures) {
    for (const Figure& figure : figures) {
        if (figure.path.empty() || (!figure.fill && !figure.stroke)) continue;
        Part& part = parts.emplace_back(Part{pathOf(figure.path)});
        if (figure.fill) part.fill = toQt(*figure.fill);
        part.rectangle = fillsItsBounds(part.path);
        if (figure.stroke) part.outline = roundPen(toQt(*figure.stroke), figure.strokeWidth);
        box = box.united(fromQt(part.path.boundingRect()).grown(figure.stroke ? figure.strokeWidth / 2 : 0));
    }
    rectangular = parts.size() == 1 && parts[0].outline == Qt::NoPen && parts[0].rectangle;
    inked = std::ranges::any_of(parts, [](const Part& part) { return shows(part.fill) || shows(part.outline); });
}

bool ShapeVisual::covers(Point point) const {
    return box.contains(point) && (rectangular || std::ranges::any_of(parts, [at = toQt(point)](const Part& part) {
                                       if (part.fill != Qt::NoBrush && part.path.contains(at)) return true;
                                       return part.outline != Qt::NoPen &&
                                              QPainterPathStroker(part.outline).createStroke(part.path).contains(at);
                                   }));
}

void ShapeVisual::draw(QPainter& on, ScenePainter&) const {
    for (const Part& part : parts) {
        if (shows(part.fill)) {
            if (part.rectangle && isUpright(fromQt(on.transform()))) {
                // Unsmoothed, an upright rectangle is filled span by span rather than through the rasteriser.
                on.setRenderHint(QPainter::Antialiasing, false);
                on.fillRect(part.path.boundingRect(), part.fill);
                on.setRenderHint(QPainter::Antialiasing, true);
            } else {
                on.fillPath(part.path, part.fill);
            }
        }
        if (shows(part.outline)) on.strokePath(part.path, part.outline);
    }
}

void ShapeVisual::drawSilhouette(QPainter& on) const {
    for (const Part& part : parts) {
        if (part.fill != Qt::NoBrush) on.fillPath(part.path, Qt::black);
        if (part.outline != Qt::NoPen) on.strokePath(part.path, roundPen(Qt::black, part.outline.widthF()));
    }
}

QPen roundPen(const QColor& color, double width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace kz
