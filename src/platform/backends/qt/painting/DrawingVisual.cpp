#include "platform/backends/qt/painting/DrawingVisual.h"

#include <QSvgRenderer>
#include <list>
#include <mutex>

#include "platform/backends/qt/painting/ImageVisual.h"

namespace kz {
namespace {

constexpr int coverageCells = 48;
// Small fingers miss: a touch this many cells from the paint still lands.
constexpr int reachInCells = 2;
// The small drawings kept parsed, the last drawn: the parts of a few people and the stars and tickets that fly, at some
// kilobytes each.
constexpr std::size_t mostParsed = 48;
constexpr std::size_t largestParsedBytes = 8 << 10;

}  // namespace

struct DrawingVisual::Parsed {
    explicit Parsed(const QByteArray& data) : svg(data) {}
    // A touch may ask for it while the painting thread draws it.
    std::mutex inUse;
    QSvgRenderer svg;
};

namespace {

// The drawings that hold their parsed file, the last drawn first. Never destroyed, as a drawing may outlive statics.
struct ParsedLately {
    std::mutex inUse;
    std::list<const DrawingVisual*> drawings;
};

ParsedLately& parsedLately() {
    static auto* const lately = new ParsedLately;
    return *lately;
}

}  // namespace

DrawingVisual::~DrawingVisual() {
    ParsedLately& lately = parsedLately();
    const std::scoped_lock once(lately.inUse);
    std::erase(lately.drawings, this);
}

std::shared_ptr<DrawingVisual::Parsed> DrawingVisual::parsedFile(const QByteArray& data) const {
    ParsedLately& kept = parsedLately();
    const std::scoped_lock once(kept.inUse);
    std::list<const DrawingVisual*>& lately = kept.drawings;
    std::erase(lately, this);
    lately.push_front(this);
    if (lately.size() > mostParsed) {
        lately.back()->parsed.reset();
        lately.pop_back();
    }
    if (!parsed) parsed = std::make_shared<Parsed>(data);
    return parsed;
}

bool DrawingVisual::covers(Point point) const {
    if (box.isEmpty() || !box.contains(point)) return false;
    const Matrix toCells = Matrix::scaling(coverageCells / box.width, coverageCells / box.height);
    if (coverage.isNull()) {
        coverage = clearImage({coverageCells, coverageCells});
        QPainter on(&coverage);
        on.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
        on.setTransform(toQt(toCells));
        render(on);
    }
    if (damaged) return true;

    const Point cell = toCells.map(point);
    const QRect near = QRect(static_cast<int>(cell.x), static_cast<int>(cell.y), 1, 1)
                           .adjusted(-reachInCells, -reachInCells, reachInCells, reachInCells) &
                       coverage.rect();
    for (int y = near.top(); y <= near.bottom(); ++y) {
        for (int x = near.left(); x <= near.right(); ++x) {
            if (qAlpha(coverage.pixel(x, y)) > 0) return true;
        }
    }
    return false;
}

// A PNG is decoded whole each time that it is drawn, and an SVG parsed: either takes ten times or more as long as
// scaling a raster, and some milliseconds for a photo.
bool DrawingVisual::isSlowToDraw() const {
    return file != nullptr;
}

bool DrawingVisual::isBitmap() const {
    return file && file->starts_with("\x89PNG");
}

void DrawingVisual::render(QPainter& on) const {
    if (damaged || tryToRender(on)) return;
    damaged = true;
    throw std::runtime_error("The picture \"" + name + "\" is damaged");
}

bool DrawingVisual::tryToRender(QPainter& on) const {
    if (!file) return false;
    const auto data = QByteArray::fromRawData(file->data(), std::ssize(*file));
    if (file->starts_with("\x89PNG")) {
        const QImage image = QImage::fromData(data, "PNG").convertToFormat(pixelFormat);
        if (!image.isNull()) drawSmoothly(on, image, box);
        return !image.isNull();
    }
    const auto drawWith = [&](QSvgRenderer& svg) {
        if (!svg.isValid()) return false;
        on.setClipRect(toQt(box));
        svg.render(&on, toQt(box));
        return true;
    };
    if (file->size() <= largestParsedBytes) {
        const std::shared_ptr<Parsed> kept = parsedFile(data);
        const std::unique_lock drawing(kept->inUse, std::try_to_lock);
        if (drawing.owns_lock()) return drawWith(kept->svg);
    }
    // A large one is parsed for each raster; so is a small one while another thread draws it, as one drawn ahead,
    // rather than waited for.
    QSvgRenderer svg(data);
    return drawWith(svg);
}

}  // namespace kz
