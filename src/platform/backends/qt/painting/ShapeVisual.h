#pragma once

#include <QPainterPath>

#include "platform/backends/qt/painting/Paintable.h"

namespace kz {

// Filled and outlined paths. They are drawn afresh each time: a flat fill is quicker than a copy.
class ShapeVisual : public Visual, public Paintable {
public:
    explicit ShapeVisual(const std::vector<Figure>& figures);

    [[nodiscard]] Rect bounds() const override { return box; }
    [[nodiscard]] bool covers(Point point) const override;
    [[nodiscard]] Rect paintBounds() const override { return box; }
    [[nodiscard]] std::span<const Rect> paintPieces() const override { return pieces; }
    void draw(QPainter& on, ScenePainter& painter) const override;
    [[nodiscard]] bool wantsRaster(double) const override { return false; }
    [[nodiscard]] bool leavesPaint() const override { return inked; }

    // Draws the fills as a mask uses them: opaque, whatever their alpha.
    void drawSilhouette(QPainter& on) const;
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
