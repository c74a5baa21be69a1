#pragma once

#include "platform/Graphics.h"
#include "runtime/core/Ref.h"

namespace kz {

class DisplayObject;

// Pixels to draw into and read back. A value: copies share their pixels until one of them changes.
class BitmapData {
public:
    // `fill` is 0xAARRGGBB. A size that no screen needs throws.
    BitmapData(int width, int height, std::uint32_t fill = 0);
    explicit BitmapData(Pixels pixels);
    // Throws std::runtime_error for data that is no picture.
    static BitmapData decode(BytesView file);

    [[nodiscard]] int width() const { return data->size.width; }
    [[nodiscard]] int height() const { return data->size.height; }
    // 0xAARRGGBB, premultiplied; 0 outside the picture.
    [[nodiscard]] std::uint32_t pixel(int x, int y) const;
    [[nodiscard]] const Pixels& pixels() const { return *data; }

    // Paints an object, with its filters, under `transform` instead of its own placement, even while it is hidden.
    void draw(const Ref<DisplayObject>& source, const Matrix& transform = {});
    void draw(const Scene& scene);

    // The box around the pixels that are not fully transparent, or, given how faint, around those more opaque than
    // that (of 255), leaving out the faint fringe of a soft edge.
    [[nodiscard]] Rect opaqueBounds(std::uint32_t fainterThan = 0) const;
    void copyAlphaFrom(const BitmapData& source);
    // Copies `count` pixels of `source`, in a scattered order that visits each pixel once. Returns the seed with which
    // the next call goes on.
    int pixelDissolve(const BitmapData& source, int seed, int count);

    [[nodiscard]] Bytes encodePng() const;
    [[nodiscard]] VisualPtr visual() const;

private:
    Pixels& edit();

    std::shared_ptr<Pixels> data;
};

}  // namespace kz
