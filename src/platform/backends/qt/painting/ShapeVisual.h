#pragma once

#include <QPainterPath>

#include "platform/backends/qt/painting/Paintable.h"

namespace kz {

// Filled and outlined paths. A small curved one, such as the soft shadow or bubble under a thing that moves, is copied
// from a raster, as Qt takes many times longer to smooth the edges of a curve than to copy its pixels. A rectangle, a
// shape that has only outlines, such as a line drawn with a finger, and a large shape are drawn afresh each time: a
// flat fill is quicker than a copy, such a line changes in each frame, and a large shape is mostly painted in small
// parts.
class ShapeVisual : public Visual, public Paintable {
public:
    explicit ShapeVisual(const std::vector<Figure>& figures);

    [[nodiscard]] Rect bounds() const override { return box; }
    [[nodiscard]] bool covers(Point point) const override;
    [[nodiscard]] Rect paintBounds() const override { return box; }
    [[nodiscard]] std::span<const Rect> paintPieces() const override { return pieces; }
    void draw(QPainter& on, ScenePainter& painter) const override;
    [[nodiscard]] bool wantsRaster(double scale) const override;
    [[nodiscard]] bool leavesPaint() const override { return inked; }

    // Draws the fills as a mask uses them: opaque, whatever their alpha.
    void drawSilhouette(QPainter& on) const;
    // The outline of that silhouette, where it is one fill alone, filled by taking every other crossing as inside.
    [[nodiscard]] std::optional<QPainterPath> silhouettePath() const;
    // Whether the shape is one fill that covers its bounds exactly.
    [[nodiscard]] bool isRectangle() const { return rectangular; }

private:
    struct Part {
        QPainterPath path;
        QBrush fill;
        QPen outline{Qt::NoPen};
        // A fill that is an upright rectangle, which Qt paints far more quickly as one.
        bool rectangle = false;
    };

    [[nodiscard]] std::vector<Rect> piecesAlongOutlines() const;

    std::vector<Part> parts;
    Rect box;
    std::vector<Rect> pieces;
    bool rectangular = false;
    bool inked = false;
};

// A pen with round caps and joins.
QPen roundPen(const QColor& color, double width);

}  // namespace kz
