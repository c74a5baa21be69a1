#include "platform/backends/qt/painting/Canvas.h"

#include <QRegion>

namespace kz {
namespace {

constexpr QRgb stageColor = 0xFFFFFF;
constexpr std::size_t mostDamagedParts = 48;

qint64 pixelsIn(const QRect& rect) {
    return static_cast<qint64>(rect.width()) * rect.height();
}

}  // namespace

const std::vector<QRect>& Canvas::update(const Scene& scene, QSize size) {
    if (size != area.size()) {
        area = {{}, size};
        stale = true;
        painter.rasters().clear();
    }
    PaintList next = painter.flatten(scene);
    if (std::exchange(stale, false)) damage = {area};
    damageDifferences(next);
    for (const Rect& box : std::exchange(rough, {})) addDamage(box);
    shown = std::move(next);
    // Parts that overlap without being worth joining are cut apart, so that nothing is painted twice.
    if (damage.size() > 1) {
        QRegion region;
        for (const QRect& part : damage) region += part;
        if (region.rectCount() <= static_cast<int>(mostDamagedParts)) damage.assign(region.begin(), region.end());
    }
    return damage;
}

void Canvas::repaint(QImage& image) {
    const std::vector<QRect> parts = std::exchange(damage, {});
    if (parts.empty()) return;
    painter.paintFrame(image, Quality::moving, [&](QPainter& on) {
        for (const QRect& part : parts) {
            on.setClipRect(part);
            on.fillRect(part, QColor(stageColor));
            std::ranges::copy(painter.draw(on, shown, part), std::back_inserter(rough));
        }
    });
}

// Items that are in both lists, in the same order, need no painting; all others do, where they were and where they are.
void Canvas::damageDifferences(const PaintList& next) {
    const auto damageItem = [this](const PaintItem& item) {
        if (item.alpha > 0) addDamage(item.box);
    };
    auto unmatched = shown.begin();
    for (const PaintItem& item : next) {
        const auto same = std::find(unmatched, shown.end(), item);
        if (same == shown.end()) {
            damageItem(item);
        } else {
            std::for_each(unmatched, same, damageItem);
            unmatched = same + 1;
        }
    }
    std::for_each(unmatched, shown.end(), damageItem);
}

void Canvas::addDamage(const Rect& box) {
    QRect part = pixelsUnder(box, area);
    if (part.isEmpty()) return;
    const auto joinsCheaply = [&](const QRect& other) {
        return damage.size() >= mostDamagedParts || pixelsIn(part | other) <= pixelsIn(part) + pixelsIn(other);
    };
    for (auto other = std::ranges::find_if(damage, joinsCheaply); other != damage.end();
         other = std::ranges::find_if(damage, joinsCheaply)) {
        part |= *other;
        damage.erase(other);
    }
    damage.push_back(part);
}

}  // namespace kz
