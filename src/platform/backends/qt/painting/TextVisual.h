#pragma once

#include <QPainterPath>

#include "platform/backends/qt/painting/Fonts.h"
#include "platform/backends/qt/painting/Paintable.h"

namespace kz {

// Laid-out text, kept as the outlines of its letters: it breaks and measures alike at every scale.
class TextVisual : public TextLayout, public Paintable {
public:
    TextVisual(const TextBlock& block, const Fonts& fonts);

    [[nodiscard]] Rect bounds() const override { return box; }
    [[nodiscard]] const std::vector<LineMetrics>& lines() const override { return metrics; }
    [[nodiscard]] Rect characterBox(int index) const override;
    [[nodiscard]] Rect paintBounds() const override { return inked; }
    void draw(QPainter& on, ScenePainter& painter) const override;

private:
    class Typesetter;
    struct Ink {
        QPainterPath letters;
        QColor color;
    };

    std::vector<LineMetrics> metrics;
    // One for each character, and one for the end of the text.
    std::vector<Rect> characters;
    std::vector<Ink> inks;
    QPen outline{Qt::NoPen};
    Rect box;
    Rect inked;
};

}  // namespace kz
