#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/Bytes.h"
#include "platform/Scene.h"
#include "platform/TextLayout.h"

namespace kz {

// Rows of 0xAARRGGBB with premultiplied alpha.
struct Pixels {
    Size size;
    std::vector<std::uint32_t> argb;
};

struct PathStep {
    enum class Kind { move, line, curve, close };

    Kind kind = Kind::move;
    Point to;
    // The two control points of a cubic curve.
    Point control1, control2;
};

struct Paint {
    Color color = 0x000000;
    double alpha = 1;
};

// A path with its fill (even-odd) and its outline (round caps and joins).
struct Figure {
    std::vector<PathStep> path;
    std::optional<Paint> fill;
    std::optional<Paint> stroke;
    double strokeWidth = 1;
};

// Makes visuals and paints scenes into pixels. Data that cannot be read throws std::runtime_error.
class Graphics {
public:
    virtual ~Graphics() = default;

    // An SVG or PNG of a library, stretched over (0, 0, width, height). It is decoded when first needed; if that fails
    // the error has `name` in it. Touches land on and near its painted parts.
    virtual VisualPtr drawing(std::string name, std::shared_ptr<const Bytes> data, double width, double height) = 0;
    // One unit a pixel. Touches land anywhere on it.
    virtual VisualPtr image(std::shared_ptr<const Pixels> pixels) = 0;
    // Touches land on its fills, transparent ones too, and on its outlines.
    virtual VisualPtr shape(std::vector<Figure> figures) = 0;
    virtual std::shared_ptr<const TextLayout> text(const TextBlock& block) = 0;

    // Returns the font's family name.
    virtual std::string addFont(BytesView data) = 0;

    // Paints over what `target` holds.
    virtual void paint(const Scene& scene, Pixels& target) = 0;
    virtual Pixels decodeImage(BytesView data) = 0;
    virtual Bytes encodePng(const Pixels& pixels) = 0;
};

}  // namespace kz
