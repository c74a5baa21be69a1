/*
 * Lays out plain or marked-up text and places it in its box for drawing, hit testing and link
 * clicks. Setters that affect the layout go through change, which drops the cached one when a
 * value differs, and layout() builds it again when it is next asked for. box() and textOrigin()
 * are worked out from that layout and the sizing mode on each call, so they need no cache of their
 * own.
 */
#include "runtime/text/TextField.h"

#include <algorithm>
#include <cmath>

#include "platform/Graphics.h"
#include "runtime/core/Runtime.h"
#include "runtime/core/Text.h"
#include "runtime/text/Markup.h"

namespace kz {
namespace {

constexpr double shrinkStep = 0.93;
constexpr double smallestShrink = 0.25;

double widthOf(const TextLayout& layout) {
    double widest = 0;
    for (const LineMetrics& line : layout.lines()) widest = std::max(widest, line.box.width);
    return widest;
}

double heightOf(const TextLayout& layout) {
    return layout.lines().back().box.bottom();
}

}  // namespace

TextField::TextField(TextFormat format) : baseFormat(std::move(format)) {}

void TextField::setText(std::string text) {
    change(markup, {});
    change(plain, std::move(text));
}

void TextField::setHtmlText(std::string text) {
    change(markup, std::optional(std::move(text)));
    plain.clear();
    // Keeps the text without its tags, for text() and for the check for emptiness in
    // renderContent.
    for (const TextRun& run : runs(1)) plain += run.text;
    on(Event::click).add(this, &TextField::followLink);
}

void TextField::setFormat(TextFormat format) {
    change(baseFormat, std::move(format));
}

void TextField::setTextColor(Color color) {
    change(baseFormat.color, color);
}

void TextField::setFontSize(double size) {
    change(baseFormat.size, size);
}

void TextField::setOutline(double width, Color color) {
    change(outlineWidth, width);
    change(outlineColor, color);
}

void TextField::setSize(double width, double height) {
    change(boxSize, {width, height});
}

void TextField::setWidth(double width) {
    setSize(width, boxSize.y);
}

void TextField::setHeight(double height) {
    setSize(boxSize.x, height);
}

void TextField::setWordWrap(bool wrap) {
    change(wraps, wrap);
}

void TextField::setAutoSize(AutoSize autoSize) {
    change(sizing, autoSize);
}

void TextField::setCenterVertically(bool center) {
    // Only textOrigin reads this, afresh on each call, so the cached layout can stay.
    centered = center;
}

void TextField::setShrinkToFit(bool shrink) {
    change(shrinks, shrink);
}

double TextField::textWidth() const {
    return widthOf(layout());
}

double TextField::textHeight() const {
    return heightOf(layout());
}

int TextField::numLines() const {
    return static_cast<int>(layout().lines().size());
}

LineMetrics TextField::lineMetrics(int line) const {
    return layout().lines()[std::clamp(line, 0, numLines() - 1)];
}

Rect TextField::charBoundaries(int index) const {
    return Matrix::translation(textOrigin()).mapBox(layout().characterBox(index));
}

std::vector<TextRun> TextField::runs(double scale) const {
    std::vector<TextRun> result = markup ? parseMarkup(*markup, baseFormat) : std::vector<TextRun>{{plain, baseFormat}};
    for (TextRun& run : result) run.format.size *= scale;
    return result;
}

const TextLayout& TextField::layout() const {
    // Tries the scales 1, 0.93, 0.8649 and so on until the text fits. If it never does, the first
    // scale below 0.25, about 0.234 at the 21st try, is kept, which ends the loop. A field that
    // does not shrink, or that takes the size of its text, keeps the first try.
    for (double scale = 1; !laidOut; scale *= shrinkStep) {
        auto tried = platform().graphics->text({runs(scale), boxSize.x, wraps, outlineWidth * scale, outlineColor});
        // One line may be taller than its box, as the letters fill only a part of it.
        const bool fits =
            widthOf(*tried) <= boxSize.x + 0.5 && (tried->lines().size() == 1 || heightOf(*tried) <= boxSize.y + 0.5);
        if (fits || !shrinks || sizing != AutoSize::none || scale < smallestShrink) laidOut = std::move(tried);
    }
    return *laidOut;
}

Rect TextField::box() const {
    if (sizing == AutoSize::none) return {0, 0, boxSize.x, boxSize.y};
    if (wraps) return {0, 0, boxSize.x, textHeight()};
    const double spare = boxSize.x - textWidth();
    // In a width of 100, text 60 wide starts at 20 for center and at 40 for right. Text 140 wide
    // makes the spare room negative, so center starts at -20 and sticks out on both sides.
    const double left = sizing == AutoSize::left ? 0 : sizing == AutoSize::center ? spare / 2 : spare;
    return {left, 0, textWidth(), textHeight()};
}

Point TextField::textOrigin() const {
    if (sizing == AutoSize::none) return {0, centered ? (boxSize.y - textHeight()) / 2 : 0};
    if (wraps) return {};
    // Takes off the x of the leftmost line, so that this line begins at the box's left edge: with
    // the box at 20 and the line at 5, the origin is 15.
    return {box().x - std::ranges::min(layout().lines(), {}, [](const LineMetrics& line) { return line.box.x; }).box.x,
            0};
}

void TextField::followLink(const Event& click) {
    constexpr std::string_view scheme = "event:";
    const Point local = globalToLocal(click.position);
    int index = 0;
    for (const TextRun& run : runs(1)) {
        // The index runs on from one run to the next, as charBoundaries counts from the start of
        // the whole text. The first link character near enough wins.
        for (const int end = index + Text::length(run.text); index < end; ++index) {
            // A finger is wider than a line of small print.
            if (run.link.starts_with(scheme) && charBoundaries(index).grown(run.format.size / 2).contains(local)) {
                return linkClicked.dispatch(run.link.substr(scheme.size()));
            }
        }
    }
}

Rect TextField::boundsUnder(const Matrix& transform) const {
    return transform.mapBox(box());
}

void TextField::renderContent(Scene& scene, const Matrix& transform, double opacity) const {
    if (plain.empty()) return;
    const Point origin = textOrigin();
    // Without auto size and centring, textOrigin does not need the layout, so laidOut could still
    // be null here.
    static_cast<void>(layout());
    scene.push_back({laidOut, Matrix::translation(origin).then(transform), opacity});
}

bool TextField::covers(Point local) const {
    return box().contains(local);
}

DisplayObject::Hit TextField::hitAt(Point local) {
    return {.target = touchable && covers(local) ? this : nullptr};
}

}  // namespace kz
