#include "platform/backends/qt/painting/GroupVisual.h"

#include "platform/backends/qt/painting/ScenePainter.h"
#include "platform/backends/qt/painting/Shadow.h"
#include "platform/backends/qt/painting/ShapeVisual.h"

namespace kz {
namespace {

Rect boxOf(const PaintList& list) {
    Rect box;
    for (const PaintItem& item : list) box = box.united(item.box);
    return box;
}

void underlay(QPainter& on, const QImage& image, QPointF at, QPainter::CompositionMode mode) {
    on.save();
    on.resetTransform();
    on.setCompositionMode(mode);
    on.drawImage(at.toPoint(), image);
    on.restore();
}

const QImage& imageUnder(const QPainter& on) {
    return *static_cast<const QImage*>(on.device());
}

}  // namespace

GroupVisual::GroupVisual(SceneItem group, ScenePainter& painter)
    : source(std::move(group)),
      items(painter.flatten(source.items)),
      mask(painter.flatten(source.mask, ScenePainter::Use::masking)),
      box(boxOf(items)) {
    if (source.masked) box = box.intersected(boxOf(mask));
    if (box.isEmpty()) return;
    for (const Filter& filter : source.filters) {
        box = box.united(Matrix::translation(offsetOf(filter)).mapBox(box)).grown(reachOf(filter));
    }
}

bool GroupVisual::standsFor(const SceneItem& group) const {
    return group.masked == source.masked && group.cached == source.cached && group.filters == source.filters &&
           group.items == source.items && group.mask == source.mask;
}

std::optional<Rect> GroupVisual::differenceFrom(const GroupVisual& other) const {
    if (source.masked || !source.filters.empty() || other.source.masked || !other.source.filters.empty() ||
        other.box != box || box.isEmpty()) {
        return std::nullopt;
    }
    const auto same = [](const PaintItem& one, const PaintItem& another) {
        return one.paintable == another.paintable && one.matrix == another.matrix && one.alpha == another.alpha &&
               one.clip == another.clip;
    };
    // The parts below and above those that differ, one that comes or goes among them, as a splat that ends.
    const std::size_t shorter = std::min(items.size(), other.items.size());
    std::size_t below = 0;
    while (below < shorter && same(items[below], other.items[below])) ++below;
    std::size_t above = 0;
    while (above < shorter - below &&
           same(items[items.size() - 1 - above], other.items[other.items.size() - 1 - above]))
        ++above;
    Rect differs;
    for (std::size_t index = below; index < items.size() - above; ++index) differs = differs.united(items[index].box);
    for (std::size_t index = below; index < other.items.size() - above; ++index)
        differs = differs.united(other.items[index].box);
    return differs;
}

void GroupVisual::replaces(std::shared_ptr<const GroupVisual> before, const Rect& where) const {
    // Only the one before: a chain of groups, each waiting on the last, would keep them all.
    before->replaced = {};
    replaced = {std::move(before), where};
}

void GroupVisual::draw(QPainter& on, ScenePainter& painter) const {
    const int leftOut = painter.itemsLeftOut();
    painter.draw(on, items, imageUnder(on).rect());
    if (source.masked) applyMask(on, painter);
    // Composed again once what it waits for is drawn: until then, its shadows and glows are not worth their time.
    if (painter.itemsLeftOut() != leftOut) return;

    const Matrix toPixels = fromQt(on.transform());
    const Point stretch = stretchOf(toPixels);
    for (const Filter& filter : source.filters) {
        const Point offset = toPixels.map(offsetOf(filter)) - toPixels.map({});
        underlay(on, shadowOf(imageUnder(on), filter, (stretch.x + stretch.y) / 2), toQt(offset),
                 filter.over ? QPainter::CompositionMode_SourceAtop : QPainter::CompositionMode_DestinationOver);
    }
}

void GroupVisual::applyMask(QPainter& on, ScenePainter& painter) const {
    // A mask of one shape, as a veil with a hole that lights something up, clears what lies outside it: on the whole
    // screen that is far quicker than a stencil of the whole group laid over it, and the edge is as smooth.
    const auto* shape = mask.size() == 1 ? dynamic_cast<const ShapeVisual*>(mask[0].paintable.get()) : nullptr;
    if (const std::optional<QPainterPath> outline = shape ? shape->silhouettePath() : std::nullopt) {
        // A box round the whole image turns the shape inside out, as its fill takes every other crossing.
        QPainterPath outside;
        outside.addRect(QRectF(imageUnder(on).rect()).adjusted(-1, -1, 1, 1));
        outside.addPath((toQt(mask[0].matrix) * on.transform()).map(*outline));
        on.save();
        on.resetTransform();
        on.setRenderHint(QPainter::Antialiasing, true);
        on.setCompositionMode(QPainter::CompositionMode_DestinationOut);
        on.fillPath(outside, Qt::black);
        on.restore();
        return;
    }
    QImage stencil = clearImage(imageUnder(on).size());
    {
        QPainter onStencil(&stencil);
        onStencil.setRenderHints(on.renderHints());
        for (PaintItem item : mask) {
            if (const auto* shape = dynamic_cast<const ShapeVisual*>(item.paintable.get())) {
                onStencil.setTransform(toQt(item.matrix) * on.transform());
                shape->drawSilhouette(onStencil);
            } else {
                item.alpha = 1;
                onStencil.setTransform(on.transform());
                painter.draw(onStencil, {item}, stencil.rect());
            }
        }
    }
    underlay(on, stencil, {}, QPainter::CompositionMode_DestinationIn);
}

}  // namespace kz
