/*
 * Paints SVG data with librsvg into Qt images and puts the result to three uses: a reference to
 * hold Qt's own rendering against, a test for paint near the edges, and the pixels of a PNG. The
 * public methods hand their work to the cache as a callback, together with a name and the data. A
 * drawing that librsvg cannot read or render throws instead of counting as a "no".
 */
#include "pack/pictures/Rasterizer.h"

#include <librsvg/rsvg.h>

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>

#include "runtime/core/Numbers.h"

namespace kz::pack {
namespace {

// The two renderings are compared in blocks, which evens out their different smoothing of edges.
constexpr int comparedSide = 384;
constexpr int blockSide = 3;
// In levels of 255: what shows in a small spot, and what shows over a larger area.
constexpr int strongDifference = 56;
constexpr int mostStrongBlocks = 2;
constexpr int faintDifference = 14;
// A square picture has 128 * 128 = 16384 blocks, of which 163 may differ faintly.
constexpr double mostFaintShare = 0.01;

QImage emptyImage(Point shape, int longSide) {
    // A shape of 200 by 50 with a long side of 384 gives 384 by 96. A very thin shape still gets
    // blockSide pixels across, so that there is a block to compare.
    const Point size = shape * (longSide / std::max(shape.x, shape.y));
    QImage image(std::max(blockSide, nearest(size.x)), std::max(blockSide, nearest(size.y)),
                 QImage::Format_ARGB32_Premultiplied);
    image.fill(0);
    return image;
}

QImage paintWithRsvg(const Bytes& svg, QImage image) {
    GError* error = nullptr;
    const std::shared_ptr<RsvgHandle> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        [](RsvgHandle* made) { g_clear_object(&made); });
    if (handle) {
        // Cairo paints straight into the image's memory, as both formats are premultiplied 32-bit
        // ARGB. The context and then the surface are released at the end of this block, before the
        // image is returned.
        const std::shared_ptr<cairo_surface_t> surface(
            cairo_image_surface_create_for_data(image.bits(), CAIRO_FORMAT_ARGB32, image.width(), image.height(),
                                                static_cast<int>(image.bytesPerLine())),
            cairo_surface_destroy);
        const std::shared_ptr<cairo_t> context(cairo_create(surface.get()), cairo_destroy);
        const RsvgRectangle viewport{0, 0, 1.0 * image.width(), 1.0 * image.height()};
        rsvg_handle_render_document(handle.get(), context.get(), &viewport, &error);
    }
    // Reading and rendering report through the same error, so both failures end here.
    if (!error) return image;
    const std::shared_ptr<GError> failure(error, g_error_free);
    throw std::runtime_error(std::string("the drawing cannot be painted: ") + failure->message);
}

bool lookAlike(const QImage& one, const QImage& other) {
    constexpr int channels = 4;
    int strong = 0;
    int faint = 0;
    int blocks = 0;
    for (int top = 0; top + blockSide <= one.height(); top += blockSide) {
        for (int left = 0; left + blockSide <= one.width(); left += blockSide, ++blocks) {
            std::array<int, channels> sums{};
            for (int y = top; y < top + blockSide; ++y) {
                const uchar* a = one.constScanLine(y);
                const uchar* b = other.constScanLine(y);
                for (int at = left * channels; at < (left + blockSide) * channels; ++at) {
                    sums[at % channels] += a[at] - b[at];
                }
            }
            // The largest mean difference of a channel, of either sign. One pixel off by 255 gives
            // 255 / 9 = 28, which is faint; three such pixels give 85, which is strong. Opposite
            // differences within a block cancel out, as when an edge is merely smoothed
            // differently.
            const int difference = std::max(std::ranges::max(sums), -std::ranges::min(sums)) / (blockSide * blockSide);
            strong += difference > strongDifference;
            faint += difference > faintDifference;
        }
    }
    return strong <= mostStrongBlocks && faint <= blocks * mostFaintShare;
}

}  // namespace

bool Rasterizer::appCanPaint(const Bytes& svg, Point shape) const {
    const auto compare = [&] {
        QImage painted = emptyImage(shape, comparedSide);
        // The image is passed by value and detaches when its bits are asked for, so `painted`
        // stays empty for Qt to paint on.
        const QImage reference = paintWithRsvg(svg, painted);
        QSvgRenderer renderer(QByteArray::fromStdString(svg));
        QPainter painter(&painted);
        renderer.render(&painter, painted.rect());
        painter.end();
        return renderer.isValid() && lookAlike(reference, painted) ? "yes" : "no";
    };
    // The Qt version is part of the name, since another version may paint the same data
    // differently.
    return cache.remember("paintable-1-" QT_VERSION_STR, svg, compare) == "yes";
}

bool Rasterizer::paintsBorder(const Bytes& svg, double share) const {
    const auto look = [&] {
        constexpr int side = 96;
        const QImage image = paintWithRsvg(svg, emptyImage({1, 1}, side));
        // A share of 0.23 takes 22 of the 96 pixels off each side. The image is square, so the
        // share means the same in both directions.
        const QRect inner = image.rect() - QMargins(1, 1, 1, 1) * toInt(side * share);
        for (int y = 0; y < side; ++y) {
            for (int x = 0; x < side; ++x) {
                if (!inner.contains(x, y) && qAlpha(image.pixel(x, y)) > faintDifference) return "yes";
            }
        }
        return "no";
    };
    return cache.remember("border-1", std::to_string(share) + svg, look) == "yes";
}

Bytes Rasterizer::png(const Bytes& svg, Point shape, int longSide) const {
    // The side is part of the key, because the same SVG gives another PNG at another size.
    return cache.remember("bitmap-1", std::to_string(longSide) + svg, [&] {
        QBuffer file;
        if (!paintWithRsvg(svg, emptyImage(shape, longSide)).save(&file, "PNG")) {
            throw std::runtime_error("the drawing cannot be saved as a bitmap");
        }
        return file.data().toStdString();
    });
}

}  // namespace kz::pack
