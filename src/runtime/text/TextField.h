#pragma once

#include "platform/TextLayout.h"
#include "runtime/display/DisplayObject.h"

namespace kz {

// Which edge of a text field stays put when the field takes the size of its text.
enum class AutoSize { none, left, center, right };

// Shows plain or marked-up text in a box whose top left corner is at (0, 0). Indices count Unicode characters.
class TextField : public DisplayObject {
public:
    explicit TextField(TextFormat format = {});

    // Without markup.
    [[nodiscard]] const std::string& text() const { return plain; }
    void setText(std::string text);
    // Markup is b, i, u, font (color, size, face), a (href), br and p, in any case, and the usual entities.
    void setHtmlText(std::string text);

    // The format of all text that markup says nothing about.
    [[nodiscard]] const TextFormat& format() const { return baseFormat; }
    void setFormat(TextFormat format);
    void setTextColor(Color color);
    void setFontSize(double size);
    void setOutline(double width, Color color);

    // Setting the size of a field changes its box, not its scale.
    void setSize(double width, double height);
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setWordWrap(bool wrap);
    // A wrapping field keeps its width and only takes the text's height.
    void setAutoSize(AutoSize autoSize);
    void setCenterVertically(bool center);
    // Shows the text smaller than its format says where it would not fit the box.
    void setShrinkToFit(bool shrink);

    [[nodiscard]] double textWidth() const;
    [[nodiscard]] double textHeight() const;
    [[nodiscard]] int numLines() const;
    [[nodiscard]] LineMetrics lineMetrics(int line) const;
    [[nodiscard]] Rect charBoundaries(int index) const;

    // A click on a link whose target begins with "event:", with the rest of the target.
    Signal<std::string> linkClicked;

protected:
    [[nodiscard]] Rect boundsUnder(const Matrix& transform) const override;
    void renderContent(Scene& scene, const Matrix& transform, double opacity) const override;
    [[nodiscard]] bool covers(Point local) const override;
    [[nodiscard]] Hit hitAt(Point local) override;

private:
    [[nodiscard]] std::vector<TextRun> runs(double scale) const;
    [[nodiscard]] const TextLayout& layout() const;
    [[nodiscard]] Rect box() const;
    [[nodiscard]] Point textOrigin() const;
    void followLink(const Event& click);

    // Assigns and, if that changes anything, lays the text out again when it is next needed.
    template <class T>
    void change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        laidOut = nullptr;
    }

    std::string plain;
    std::optional<std::string> markup;
    TextFormat baseFormat;
    Point boxSize{100, 100};
    AutoSize sizing = AutoSize::none;
    bool wraps = false;
    bool centered = false;
    bool shrinks = false;
    double outlineWidth = 0;
    Color outlineColor = 0xFFFFFF;
    mutable std::shared_ptr<const TextLayout> laidOut;
};

}  // namespace kz
