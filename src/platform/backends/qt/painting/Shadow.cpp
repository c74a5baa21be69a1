#include "platform/backends/qt/painting/Shadow.h"

namespace kz {
namespace {

// Two box blurs make a tent, which is soft enough for a shadow.
constexpr int blurPasses = 2;
constexpr int fractionBits = 16;

struct Plane {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> values = std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height);

    std::uint8_t* row(int y) { return values.data() + static_cast<std::ptrdiff_t>(y) * width; }
};

// Averages each value with the `radius` to its left and right, and turns rows into columns.
Plane blurAndTurn(Plane source, int radius) {
    Plane result{source.height, source.width};
    const int share = (1 << fractionBits) / (2 * radius + 1) + 1;
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* row = source.row(y);
        int sum = 0;
        for (int x = -radius; x < source.width; ++x) {
            if (x + radius < source.width) sum += row[x + radius];
            if (x > radius) sum -= row[x - radius - 1];
            if (x >= 0) result.row(x)[y] = static_cast<std::uint8_t>(std::min(sum * share >> fractionBits, 255));
        }
    }
    return result;
}

std::array<QRgb, 256> tintsOf(const Filter& filter) {
    std::array<QRgb, 256> tints{};
    for (int level = 0; level < 256; ++level) {
        const double cover = std::clamp(level / 255.0 * filter.strength, 0.0, 1.0);
        tints[level] = qPremultiply(toQt(Paint{filter.color, cover * filter.alpha}).rgba());
    }
    return tints;
}

}  // namespace

Point offsetOf(const Filter& filter) {
    return Matrix::placing({}, 1, 1, filter.angle).map({filter.distance, 0});
}

double reachOf(const Filter& filter) {
    return std::max(filter.blur, 0.0) * blurPasses / 2;
}

QImage shadowOf(const QImage& image, const Filter& filter, double scale) {
    Plane plane{image.width(), image.height()};
    for (int y = 0; y < plane.height; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        std::transform(row, row + plane.width, plane.row(y), [](QRgb pixel) { return qAlpha(pixel); });
    }
    const auto radius = static_cast<int>(std::min(reachOf(filter) * scale / blurPasses, 1.0 * plane.width));
    for (int pass = 0; radius > 0 && pass < 2 * blurPasses; ++pass) plane = blurAndTurn(std::move(plane), radius);

    const auto tints = tintsOf(filter);
    QImage shadow(image.size(), pixelFormat);
    for (int y = 0; y < plane.height; ++y) {
        std::transform(plane.row(y), plane.row(y) + plane.width, reinterpret_cast<QRgb*>(shadow.scanLine(y)),
                       [&](std::uint8_t level) { return tints[level]; });
    }
    return shadow;
}

}  // namespace kz
