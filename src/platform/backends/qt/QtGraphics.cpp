/*
 * Makes visuals, text layouts and pictures with Qt's painting classes, without a screen. The
 * visuals are made here and later painted together: a scene is flattened into a list, which is
 * drawn straight into the caller's pixels. Text blocks and added fonts share one font collection,
 * so a font has to be added before text that needs it is laid out.
 */
#include "platform/backends/qt/QtGraphics.h"

#include <QBuffer>

#include "platform/backends/qt/QtApplication.h"
#include "platform/backends/qt/painting/DrawingVisual.h"
#include "platform/backends/qt/painting/ImageVisual.h"
#include "platform/backends/qt/painting/ScenePainter.h"
#include "platform/backends/qt/painting/ShapeVisual.h"
#include "platform/backends/qt/painting/TextVisual.h"

namespace kz {

// Qt has to run before fonts are loaded, and members are made in the order of their declaration;
// they go in reverse, so Qt is let go last.
QtGraphics::QtGraphics(const std::filesystem::path& fontFolder)
    : qt(startQt(Display::none)),
      fonts(std::make_unique<Fonts>(fontFolder)),
      painter(std::make_unique<ScenePainter>()) {}

// Defined here, where Fonts and ScenePainter are complete types, as their unique_ptrs need for
// deletion.
QtGraphics::~QtGraphics() = default;

VisualPtr QtGraphics::drawing(std::string name, std::shared_ptr<const Bytes> data, double width, double height) {
    return std::make_shared<DrawingVisual>(std::move(name), std::move(data), Rect{0, 0, width, height});
}

VisualPtr QtGraphics::image(std::shared_ptr<const Pixels> pixels) {
    return std::make_shared<ImageVisual>(std::move(pixels));
}

VisualPtr QtGraphics::shape(std::vector<Figure> figures) {
    return std::make_shared<ShapeVisual>(figures);
}

std::shared_ptr<const TextLayout> QtGraphics::text(const TextBlock& block) {
    return std::make_shared<TextVisual>(block, *fonts);
}

std::string QtGraphics::addFont(BytesView data) {
    return fonts->add(data);
}

void QtGraphics::paint(const Scene& scene, Pixels& target) {
    // The canvas is a view of the target's own memory, so nothing is copied back after painting.
    QImage canvas = viewOf(target);
    const PaintList list = painter->flatten(scene);
    painter->paintFrame(canvas, Quality::exact, [&](QPainter& on) { painter->draw(on, list, canvas.rect()); });
    // A picture of a scene is taken now and then, of a different scene each time: rasters kept for the next would hold
    // megabytes for nothing.
    painter->rasters().clear();
}

Pixels QtGraphics::decodeImage(BytesView data) {
    const QImage decoded = QImage::fromData(QByteArrayView(data)).convertToFormat(pixelFormat);
    // Converting a null image gives a null image, so one check after the conversion covers data
    // that Qt cannot read.
    if (decoded.isNull()) throw std::runtime_error("The picture cannot be read");
    const auto* first = reinterpret_cast<const std::uint32_t*>(decoded.constBits());
    // Pixels are 32 bits wide, so rows have no padding and the bytes can be taken in one run: 640
    // x 480 has 1,228,800 bytes, or 307,200 pixels.
    return {{decoded.width(), decoded.height()}, {first, first + decoded.sizeInBytes() / sizeof *first}};
}

Bytes QtGraphics::encodePng(const Pixels& pixels) {
    // Qt's scale runs from smallest to quickest; this is about four times as quick as its default.
    constexpr int quickCompression = 80;
    QBuffer buffer;
    if (!viewOf(pixels).save(&buffer, "PNG", quickCompression)) throw std::runtime_error("The picture cannot be saved");
    return buffer.data().toStdString();
}

}  // namespace kz
