#include "pack/pictures/PictureBaker.h"

#include <QByteArray>

#include "pack/pictures/ShortCurves.h"
#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

constexpr int deepestEmbedding = 12;
// Bitmap sizes go in steps, so that a small change of size finds its bitmap in the cache.
constexpr int bitmapStep = 64;
constexpr int smallestBitmap = 128;
constexpr int largestBitmap = 2560;

// An embedded picture does not inherit the paint of the group that it stands in.
constexpr std::pair<const char*, const char*> initialPaint[] = {{"fill", "#000"},
                                                                {"stroke", "none"},
                                                                {"stroke-width", "1"},
                                                                {"stroke-linecap", "butt"},
                                                                {"stroke-linejoin", "miter"}};

Point shapeOf(const Drawing& drawing) {
    return {drawing.viewBox.width, drawing.viewBox.height};
}

bool isSvg(const Bytes& file) {
    return file.starts_with('<');
}

Rect boxOf(svg::Node image, Point own) {
    Point size{image.attribute("width").as_double(), image.attribute("height").as_double()};
    if (size.x <= 0) size.x = size.y > 0 ? size.y * own.x / own.y : own.x;
    if (size.y <= 0) size.y = size.x * own.y / own.x;
    return {image.attribute("x").as_double(), image.attribute("y").as_double(), size.x, size.y};
}

// The drawing with the curves of its strokes cut short, or nothing where it has none.
Bytes withShortCurves(const Bytes& svg) {
    pugi::xml_document document;
    if (!document.load_buffer(svg.data(), svg.size())) return {};
    return svg::cutStrokedCurves(document.document_element()) ? svg::textOf(document.document_element()) : Bytes{};
}

}  // namespace

Bytes PictureBaker::bake(const Drawing& drawing, double pixels) {
    return blaming(drawing.file.string(), [&] { return bake(drawing, pixels, 0); });
}

Bytes PictureBaker::bake(const Drawing& drawing, double pixels, int depth) {
    // Each embedded picture is judged on its own: within a large scene its faults are too small to be found.
    Bytes mixed = flatten(drawing, pixels, Embedded::asBitmapsWhereNeeded, depth);
    if (rasterizer.appCanPaint(mixed, shapeOf(drawing))) return mixed;
    // Most often the app strokes a curve a little beside where it should; a bitmap would take far longer to open.
    if (Bytes cut = withShortCurves(mixed); !cut.empty() && rasterizer.appCanPaint(cut, shapeOf(drawing))) return cut;
    return bitmap(flatten(drawing, pixels, Embedded::asDrawings, depth), drawing, pixels);
}

// A few stock pictures hold leftovers beyond their edges, and count on being cut there.
bool PictureBaker::spillsOver(Drawing drawing) {
    // With half its size added all round, the picture leaves a border of a quarter; a little of that is let pass.
    constexpr double borderShare = 0.23;
    Rect& view = drawing.viewBox;
    view = {view.x - view.width / 2, view.y - view.height / 2, view.width * 2, view.height * 2};
    return rasterizer.paintsBorder(flatten(drawing, 0, Embedded::asDrawings, 0), borderShare);
}

Bytes PictureBaker::bitmap(const Bytes& svg, const Drawing& drawing, double pixels) const {
    const double side = std::ceil(pixels / bitmapStep) * bitmapStep;
    return rasterizer.png(svg, shapeOf(drawing),
                          static_cast<int>(std::clamp<double>(side, smallestBitmap, largestBitmap)));
}

Bytes PictureBaker::flatten(const Drawing& drawing, double pixels, Embedded embedded, int depth) {
    if (depth > deepestEmbedding) throw std::runtime_error("this picture embeds itself");
    pugi::xml_document document;
    document.reset(*drawing.document);
    svg::Node root = document.document_element();
    const Rect& view = drawing.viewBox;
    root.remove_attributes();
    svg::set(root, "xmlns", "http://www.w3.org/2000/svg");
    svg::set(root, "xmlns:xlink", "http://www.w3.org/1999/xlink");
    svg::set(root, "preserveAspectRatio", "none");
    svg::set(root, "viewBox",
             Text::join({Text::fromNumber(view.x), Text::fromNumber(view.y), Text::fromNumber(view.width),
                         Text::fromNumber(view.height)},
                        " "));

    int embeddedCount = 0;
    for (svg::Node node : svg::elementsOf(root)) {
        if (svg::is(node, "text")) lettering.outline(node);
        // Qt's reader drops a radial gradient that leaves its radius to the default, half of the box it fills, and it
        // reads "50%" wrongly: such a picture would be sent as a bitmap, which takes far longer to open than to draw.
        if (svg::is(node, "radialGradient") && !node.attribute("r") && svg::linkOf(node).empty() &&
            node.attribute("gradientUnits").as_string("objectBoundingBox") == std::string_view("objectBoundingBox")) {
            svg::set(node, "r", "0.5");
        }
        if (!svg::is(node, "image")) continue;
        const Place place{drawing.file, node.attribute("data-line").as_int()};
        node.remove_attribute("data-line");
        if (svg::linkOf(node).starts_with("data:")) continue;
        blaming(place.text(), [&] { embed(node, drawing, pixels, embedded, depth); });
        svg::prefixIds(node.first_child(), "e" + std::to_string(++embeddedCount) + "_");
    }
    return svg::textOf(root);
}

void PictureBaker::embed(svg::Node image, const Drawing& parent, double pixels, Embedded embedded, int depth) {
    const Drawing drawing = finder.findEmbedded(svg::linkOf(image), parent);
    const Rect box = boxOf(image, drawing.size);
    const double share = std::max(box.width, box.height) / std::max(parent.viewBox.width, parent.viewBox.height);
    const double ownPixels = pixels * share;
    Bytes file = embedded == Embedded::asDrawings ? flatten(drawing, ownPixels, embedded, depth + 1)
                                                  : bake(drawing, ownPixels, depth + 1);
    if (drawing.isStock && isSvg(file) && spillsOver(drawing)) file = bitmap(file, drawing, ownPixels);
    svg::becomeGroup(image, drawing.viewBox, box);
    image.remove_children();
    if (isSvg(file)) {
        image.append_buffer(file.data(), file.size());
        svg::Node group = image.first_child();
        group.set_name("g");
        group.remove_attributes();
        for (const auto& [property, value] : initialPaint) svg::set(group, property, value);
        return;
    }
    // Qt cuts the fractions off an image's box, so the box is made of whole numbers and mapped into place.
    constexpr Rect unit{0, 0, 1000, 1000};
    svg::Node frame = image.append_child("g");
    svg::set(frame, "preserveAspectRatio", "none");
    svg::becomeGroup(frame, unit, drawing.viewBox);
    const svg::Node picture = frame.append_child("image");
    svg::set(picture, "width", Text::fromNumber(unit.width));
    svg::set(picture, "height", Text::fromNumber(unit.height));
    svg::set(picture, "preserveAspectRatio", "none");
    svg::set(picture, "xlink:href",
             "data:image/png;base64," + QByteArray::fromStdString(file).toBase64().toStdString());
}

}  // namespace kz::pack
