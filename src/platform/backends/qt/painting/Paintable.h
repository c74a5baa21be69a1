#pragma once

#include <QImage>
#include <QPainter>
#include <span>

#include "platform/Graphics.h"

namespace kz {

class ScenePainter;

// The side of a visual that only the painter sees. Every visual made by QtGraphics has it.
class Paintable {
public:
    virtual ~Paintable() = default;

    // All that `draw` may touch.
    [[nodiscard]] virtual Rect paintBounds() const = 0;
    // Boxes that hold all that `draw` may touch, where the bounds would hold far more, as round a thin slanting line;
    // none where the bounds are as tight.
    [[nodiscard]] virtual std::span<const Rect> paintPieces() const { return {}; }
    // Draws in the visual's own space.
    virtual void draw(QPainter& on, ScenePainter& painter) const = 0;
    // Whether copying a raster made at this scale is quicker, or looks better, than drawing again.
    [[nodiscard]] virtual bool wantsRaster(double /*scale*/) const { return true; }
    // False for one that only takes touches or shapes a mask, and so need never be painted.
    [[nodiscard]] virtual bool leavesPaint() const { return true; }
    // Whether it is composed of other visuals, which takes far longer than drawing one: while it moves, it is stretched
    // from a raster of another pose rather than composed again in poses that it passes through.
    [[nodiscard]] virtual bool isComposed() const { return false; }
    // Whether drawing it again takes many times longer than scaling down a raster of it, as for a picture, whose file
    // is parsed or decoded each time: a piece that floats by in a further lane, or a mouth that opens less, is then
    // scaled from a raster of it at a larger size while it moves, rather than drawn afresh.
    [[nodiscard]] virtual bool isSlowToDraw() const { return false; }
    // Whether it is a bitmap, decoded whole each time that it is drawn: some milliseconds for a large one, which a
    // window draws on a thread of its own. Such a visual needs nothing of the painter to draw.
    [[nodiscard]] virtual bool isBitmap() const { return false; }
};

inline constexpr auto pixelFormat = QImage::Format_ARGB32_Premultiplied;

inline QTransform toQt(const Matrix& m) {
    return {m.a, m.b, m.c, m.d, m.tx, m.ty};
}

inline QRectF toQt(const Rect& box) {
    return {box.x, box.y, box.width, box.height};
}

inline QPointF toQt(Point point) {
    return {point.x, point.y};
}

inline QColor toQt(const Paint& paint) {
    QColor color(paint.color);
    color.setAlphaF(static_cast<float>(std::clamp(paint.alpha, 0.0, 1.0)));
    return color;
}

inline Matrix fromQt(const QTransform& t) {
    return {t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy()};
}

inline Rect fromQt(const QRectF& box) {
    return {box.x(), box.y(), box.width(), box.height()};
}

// Images that share the memory of `pixels`.
inline QImage viewOf(Pixels& pixels) {
    return {reinterpret_cast<uchar*>(pixels.argb.data()), pixels.size.width, pixels.size.height, pixelFormat};
}

inline QImage viewOf(const Pixels& pixels) {
    return {reinterpret_cast<const uchar*>(pixels.argb.data()), pixels.size.width, pixels.size.height, pixelFormat};
}

inline QImage clearImage(QSize size) {
    QImage image(size, pixelFormat);
    image.fill(0);
    return image;
}

// How much a transform stretches the x axis and the y axis.
inline Point stretchOf(const Matrix& m) {
    return {std::hypot(m.a, m.b), std::hypot(m.c, m.d)};
}

inline bool isUpright(const Matrix& m) {
    return m.b == 0 && m.c == 0;
}

}  // namespace kz
