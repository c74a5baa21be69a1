/*
 * Keeps a picture as premultiplied pixels behind a shared pointer and hands painting, decoding and
 * PNG encoding to the platform's graphics. Methods that change pixels go through edit(), which
 * splits off a private copy while the pixels are shared, so other holders keep what they had.
 * Reads outside the picture give 0, so copyAlphaFrom and pixelDissolve clear whatever a smaller
 * source does not reach.
 */
#include "runtime/display/BitmapData.h"

#include <algorithm>
#include <bit>

#include "runtime/core/Runtime.h"
#include "runtime/display/DisplayObject.h"

namespace kz {
namespace {

constexpr int longestSide = 16384;

std::uint32_t alphaOf(std::uint32_t pixel) {
    return pixel >> 24;
}

// Gives a premultiplied pixel another alpha.
std::uint32_t withAlpha(std::uint32_t pixel, std::uint32_t alpha) {
    // Colour channels scale by new over old alpha, rounding down: 64 at alpha 128 becomes 127 at
    // 255. Old alpha 0 holds no colour to restore, so the channels become 0.
    const std::uint32_t old = alphaOf(pixel);
    if (old == alpha) return pixel;
    std::uint32_t result = alpha << 24;
    for (const int shift : {0, 8, 16}) result |= (old ? ((pixel >> shift) & 0xFF) * alpha / old : 0) << shift;
    return result;
}

// Shuffles the numbers below 2^bits among themselves: each step can be undone, so no two give the same result.
std::uint32_t scatter(std::uint32_t number, int bits) {
    // Only the low bits count, so numbers equal modulo 2^bits land on the same place. Multiplying
    // by an odd number is reversible there, and so is the shift and xor.
    const std::uint32_t mask = (1U << bits) - 1;
    for (const std::uint32_t odd : {0x9E3779B1U, 0x85EBCA6BU, 0xC2B2AE35U}) {
        number = (number * odd + 1) & mask;
        number ^= number >> (bits / 2 + 1);
    }
    return number;
}

}  // namespace

BitmapData::BitmapData(int width, int height, std::uint32_t fill) {
    if (std::min(width, height) < 0 || std::max(width, height) > longestSide) {
        throw std::length_error("No picture can be " + std::to_string(width) + " x " + std::to_string(height));
    }
    const auto count = static_cast<std::size_t>(width) * height;
    // The fill is first made opaque so that withAlpha premultiplies it: 0x80FF0000 is stored as
    // 0x80800000.
    data = std::make_shared<Pixels>(
        Pixels{{width, height}, std::vector(count, withAlpha(fill | 0xFF000000, alphaOf(fill)))});
}

BitmapData::BitmapData(Pixels pixels) : data(std::make_shared<Pixels>(std::move(pixels))) {}

BitmapData BitmapData::decode(BytesView file) {
    return BitmapData(platform().graphics->decodeImage(file));
}

std::uint32_t BitmapData::pixel(int x, int y) const {
    return x >= 0 && y >= 0 && x < width() && y < height() ? data->argb[y * width() + x] : 0;
}

void BitmapData::draw(const Ref<DisplayObject>& source, const Matrix& transform) {
    Scene scene;
    source->render(scene, transform);
    draw(scene);
}

void BitmapData::draw(const Scene& scene) {
    if (!data->argb.empty()) platform().graphics->paint(scene, edit());
}

Rect BitmapData::opaqueBounds(std::uint32_t fainterThan) const {
    Rect box;
    for (int y = 0; y < height(); ++y) {
        const std::uint32_t* row = data->argb.data() + static_cast<std::ptrdiff_t>(y) * width();
        int left = 0;
        int right = width();
        while (left < right && alphaOf(row[left]) <= fainterThan) ++left;
        while (left < right && alphaOf(row[right - 1]) <= fainterThan) --right;
        // A row with nothing above the threshold ends with left equal to right and adds nothing.
        if (left < right) box = box.united({1.0 * left, 1.0 * y, 1.0 * (right - left), 1});
    }
    return box;
}

void BitmapData::copyAlphaFrom(const BitmapData& source) {
    auto target = edit().argb.begin();
    for (int y = 0; y < height(); ++y) {
        for (int x = 0; x < width(); ++x, ++target) *target = withAlpha(*target, alphaOf(source.pixel(x, y)));
    }
}

int BitmapData::pixelDissolve(const BitmapData& source, int seed, int count) {
    auto& target = edit().argb;
    const auto total = static_cast<std::uint32_t>(target.size());
    // 2^bits exceeds the pixel count, so some places fall outside and are skipped: 100 pixels give
    // 7 bits, 128 places and 28 skips in a full round.
    const int bits = static_cast<int>(std::bit_width(total));
    auto step = static_cast<std::uint32_t>(seed);
    for (int left = std::min(count, static_cast<int>(total)); left > 0;) {
        const std::uint32_t place = scatter(step++, bits);
        if (place >= total) continue;
        target[place] = source.pixel(static_cast<int>(place) % width(), static_cast<int>(place) / width());
        --left;
    }
    // scatter ignores the higher bits, so dropping them keeps the sequence.
    return static_cast<int>(step & ((1U << bits) - 1));
}

Bytes BitmapData::encodePng() const {
    return platform().graphics->encodePng(*data);
}

VisualPtr BitmapData::visual() const {
    return platform().graphics->image(data);
}

Pixels& BitmapData::edit() {
    if (data.use_count() > 1) data = std::make_shared<Pixels>(*data);
    return *data;
}

}  // namespace kz
