#include "platform/backends/qt/painting/ShapeVisual.h"

#include <numeric>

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

// Boxes along the outlines of a shape that has nothing but outlines, such as a line drawn with a finger, so that what
// changes is repainted along the line rather than over the whole of its bounds.
std::vector<Rect> ShapeVisual::piecesAlongOutlines() const {
    constexpr double pieceLength = 32;
    constexpr std::size_t mostPieces = 24;
    // Pieces that hold more than this share of the bounds are no gain.
    constexpr double mostShare = 0.5;
    std::vector<Rect> along;
    for (const Part& part : parts) {
        if (shows(part.fill)) return {};
        if (!shows(part.outline)) continue;
        const double reach = part.outline.widthF() / 2;
        for (const QPolygonF& line : part.path.toSubpathPolygons()) {
            if (line.size() == 1) along.push_back(Rect{line[0].x(), line[0].y(), 0, 0}.grown(reach));
            for (qsizetype end = 1; end < line.size(); ++end) {
                const QPointF from = line[end - 1];
                const QPointF step = line[end] - from;
                const int count =
                    std::max(1, static_cast<int>(std::ceil(QLineF(from, line[end]).length() / pieceLength)));
                for (int piece = 0; piece < count; ++piece) {
                    const QRectF span(from + step * piece / count, from + step * (piece + 1) / count);
                    along.push_back(fromQt(span.normalized()).grown(reach));
                }
            }
        }
    }
    // Neighbours along a long or curved outline are joined, a few at a time.
    const std::size_t joined = (along.size() + mostPieces - 1) / mostPieces;
    std::vector<Rect> result;
    for (std::size_t first = 0; first < along.size(); first += joined) {
        Rect piece = along[first];
        for (std::size_t next = first + 1; next < std::min(along.size(), first + joined); ++next) {
            piece = piece.united(along[next]);
        }
        result.push_back(piece);
    }
    const double held = std::accumulate(result.begin(), result.end(), 0.0,
                                        [](double sum, const Rect& piece) { return sum + piece.width * piece.height; });
    if (held > box.width * box.height * mostShare) return {};
    return result;
}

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
    pieces = piecesAlongOutlines();
}

bool ShapeVisual::wantsRaster(double scale) const {
    // A bubble under a thing, or its shadow, on the largest screens.
    constexpr double mostRasterPixels = 300.0 * 300.0;
    return !rectangular && pieces.empty() && box.width * box.height * scale * scale <= mostRasterPixels;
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

std::optional<QPainterPath> ShapeVisual::silhouettePath() const {
    // A box round a path that takes every other crossing as inside turns it inside out, as a mask wants it.
    if (parts.size() != 1 || parts[0].fill == Qt::NoBrush || parts[0].outline != Qt::NoPen ||
        parts[0].path.fillRule() != Qt::OddEvenFill) {
        return std::nullopt;
    }
    return parts[0].path;
}

QPen roundPen(const QColor& color, double width) {
    return {color, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin};
}

}  // namespace kz
