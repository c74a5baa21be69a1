#pragma once

#include <atomic>

#include "platform/backends/qt/painting/Paintable.h"

namespace kz {

// An SVG or PNG of a library. It keeps only the file and decodes it for each raster, so that a backdrop is in memory
// once; a small SVG among those drawn last keeps it parsed too. A damaged file throws the first time it is needed and
// is blank from then on.
class DrawingVisual : public Visual, public Paintable {
public:
    DrawingVisual(std::string name, std::shared_ptr<const Bytes> file, const Rect& box)
        : name(std::move(name)), file(std::move(file)), box(box) {}
    ~DrawingVisual() override;
    DrawingVisual(const DrawingVisual&) = delete;
    DrawingVisual& operator=(const DrawingVisual&) = delete;

    [[nodiscard]] Rect bounds() const override { return box; }
    [[nodiscard]] bool covers(Point point) const override;
    [[nodiscard]] Rect paintBounds() const override { return box; }
    [[nodiscard]] bool isSlowToDraw() const override;
    [[nodiscard]] bool isBitmap() const override;
    void draw(QPainter& on, ScenePainter&) const override { render(on); }

private:
    void render(QPainter& on) const;
    [[nodiscard]] bool tryToRender(QPainter& on) const;
    struct Parsed;
    // `data` is the file, which is parsed if it is not kept so.
    [[nodiscard]] std::shared_ptr<Parsed> parsedFile(const QByteArray& data) const;

    std::string name;
    std::shared_ptr<const Bytes> file;
    Rect box;
    // A coarse picture of where the paint is, made at the first touch.
    mutable QImage coverage;
    // Both the painting thread and a touch may find it out.
    mutable std::atomic<bool> damaged = false;
    // The SVG as parsed, while it is among the small drawings drawn last. One that grows, turns or bends is drawn again
    // and again, and parsing took nearly half of each time; a backdrop stays only a file.
    mutable std::shared_ptr<Parsed> parsed;
};

}  // namespace kz
