#include "platform/backends/qt/painting/Shadow.h"

#include <algorithm>
#include <cstdint>
#include <vector>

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
    [[nodiscard]] const std::uint8_t* row(int y) const {
        return values.data() + static_cast<std::ptrdiff_t>(y) * width;
    }
};

// What a sum of 2 `radius` + 1 values is multiplied by, in fractions, to give their average.
int shareOf(int radius) {
    return (1 << fractionBits) / (2 * radius + 1) + 1;
}

std::uint8_t averaged(int sum, int share) {
    return static_cast<std::uint8_t>(std::min(sum * share >> fractionBits, 255));
}

// Averages each value with the `radius` to its left and right, those beyond the edge counting as none. Row by row and
// then column by column, each pass reads and writes its plane in order, as the memory lies.
Plane blurRows(const Plane& source, int radius) {
    Plane result{source.width, source.height};
    const int share = shareOf(radius);
    // A row between zeros, `radius` + 1 of them before it and `radius` after.
    std::vector<std::uint8_t> padded(static_cast<std::size_t>(source.width) + 2 * radius + 1);
    for (int y = 0; y < source.height; ++y) {
        std::copy_n(source.row(y), source.width, padded.begin() + radius + 1);
        std::uint8_t* out = result.row(y);
        int sum = 0;
        for (int at = 0; at <= 2 * radius; ++at) sum += padded[at];
        for (int x = 0; x < source.width; ++x) {
            sum += padded[x + 2 * radius + 1] - padded[x];
            out[x] = averaged(sum, share);
        }
    }
    return result;
}

// The same with the `radius` above and below: a row at a time across the whole width, in loops that take many
// pixels at once.
Plane blurColumns(const Plane& source, int radius) {
    Plane result{source.width, source.height};
    const int share = shareOf(radius);
    const int width = source.width;
    std::vector<int> sums(static_cast<std::size_t>(width));
    int* const sum = sums.data();
    for (int y = -radius; y < source.height; ++y) {
        const std::uint8_t* entering = y + radius < source.height ? source.row(y + radius) : nullptr;
        const std::uint8_t* leaving = y > radius ? source.row(y - radius - 1) : nullptr;
        if (entering && leaving) {
            for (int x = 0; x < width; ++x) sum[x] += entering[x] - leaving[x];
        } else if (entering) {
            for (int x = 0; x < width; ++x) sum[x] += entering[x];
        } else if (leaving) {
            for (int x = 0; x < width; ++x) sum[x] -= leaving[x];
        }
        if (y < 0) continue;
        std::uint8_t* out = result.row(y);
        for (int x = 0; x < width; ++x) out[x] = averaged(sum[x], share);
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
    for (int pass = 0; radius > 0 && pass < blurPasses; ++pass) plane = blurColumns(blurRows(plane, radius), radius);

    const auto tints = tintsOf(filter);
    QImage shadow(image.size(), pixelFormat);
    for (int y = 0; y < plane.height; ++y) {
        std::transform(plane.row(y), plane.row(y) + plane.width, reinterpret_cast<QRgb*>(shadow.scanLine(y)),
                       [&](std::uint8_t level) { return tints[level]; });
    }
    return shadow;
}

}  // namespace kz
