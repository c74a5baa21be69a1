/*
 * Breaks styled text into lines and turns its letters into filled paths, so that drawing needs no
 * layout. Text is set at one large size, and what is measured there is divided by `scale` to reach
 * the units of the block. `set` breaks all the lines before `place` measures any, as `place` needs
 * the final line count; `ink` then gathers the paths that `draw` strokes and fills.
 */
#include "platform/backends/qt/painting/TextVisual.h"

#include <QTextLayout>

#include "platform/backends/qt/painting/ShapeVisual.h"

namespace kz {
namespace {

// Qt only knows whole font sizes. Text is set at this one and scaled, which also lets all sizes share a font engine.
constexpr double settingSize = 256;
constexpr double endlessLine = 4'000'000;
// As parts of the font size.
constexpr double underlineDrop = 0.12;
constexpr double underlineThickness = 0.06;

// Spare room is negative when a line is wider than its block: at -20, centred text starts at -10
// and overhangs both sides alike.
double alignedLeft(TextAlign align, double spare) {
    return align == TextAlign::left ? 0 : align == TextAlign::center ? spare / 2 : spare;
}

}  // namespace

// Breaks a block into lines and fills in a TextVisual. Positions in `layout` count UTF-16 units.
class TextVisual::Typesetter {
public:
    Typesetter(TextVisual& result, const TextBlock& block, const Fonts& fonts)
        : result(result), block(block), fonts(fonts) {
        const TextFormat first = block.runs.empty() ? TextFormat{} : block.runs.front().format;
        // The first run sets the scale of the whole block: at size 32 it is 8. The floor of 1
        // avoids dividing by zero.
        scale = settingSize / std::max(first.size, 1.0);
        QList<QTextLayout::FormatRange> formats;
        for (const TextRun& run : block.runs) {
            const auto start = static_cast<int>(text.size());
            text += QString::fromStdString(run.text)
                        .replace(u'\n', QChar::LineSeparator)
                        .replace(u'\r', QChar::LineSeparator);
            spans.push_back({start, static_cast<int>(text.size()), run.format});
            QTextCharFormat format;
            format.setFont(fonts.fontFor(run.format, scale));
            formats.push_back({start, spans.back().end - start, format});
        }
        // An empty block still needs a span, as `place` falls back on the last one.
        if (spans.empty()) spans.emplace_back();

        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setTextDirection(Qt::LeftToRight);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout.setText(text);
        layout.setFont(fonts.fontFor(first, scale));
        layout.setFormats(formats);
        layout.setTextOption(option);
        layout.setCacheEnabled(true);
    }

    void set() {
        // The extra setting unit leaves room for rounding, so that a line that just fits is not
        // broken.
        const double width = block.wrap ? std::clamp(block.width * scale + 1, 1.0, endlessLine) : endlessLine;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) line.setLineWidth(width);
        layout.endLayout();
        for (int index = 0; index < layout.lineCount(); ++index) place(layout.lineAt(index));
    }

private:
    struct Span {
        int start = 0;
        int end = 0;
        TextFormat format;
    };

    void place(const QTextLine& line) {
        // The format where the line starts decides its alignment and leading. An empty line after
        // a final break finds no span and takes the last.
        const auto span = std::ranges::find_if(spans, [&](const Span& each) { return each.end > line.textStart(); });
        const TextFormat& format = (span == spans.end() ? spans.back() : *span).format;
        const double width = line.naturalTextWidth() / scale;
        LineMetrics metrics{.firstCharacter = static_cast<int>(result.characters.size()),
                            .ascent = line.ascent() / scale,
                            .descent = line.descent() / scale};
        metrics.box = {alignedLeft(format.align, block.width - width), top, width, metrics.ascent + metrics.descent};
        top = metrics.box.bottom() + format.leading;

        const int end = line.textStart() + line.textLength();
        for (int at = line.textStart(); at < end; ++at) {
            // A surrogate pair gets one box, made at its high half, so `characters` is not indexed
            // by UTF-16 units.
            if (text[at].isLowSurrogate()) continue;
            result.characters.push_back(boxOf(line, metrics, at, at + (text[at].isHighSurrogate() ? 2 : 1)));
            ++metrics.length;
        }
        // Empty text thus has one box too, which the clamp in `characterBox` relies on.
        if (line.lineNumber() == layout.lineCount() - 1) result.characters.push_back(boxOf(line, metrics, end, end));
        for (const Span& each : spans) {
            const int from = std::max(each.start, line.textStart());
            const int to = std::min(each.end, end);
            if (from < to) ink(line, metrics, {from, to, each.format});
        }
        result.box = result.box.united(metrics.box);
        result.metrics.push_back(metrics);
    }

    [[nodiscard]] Rect boxOf(const QTextLine& line, const LineMetrics& metrics, int from, int to) const {
        // Right-to-left letters run from a larger x to a smaller one. The braces matter: minmax of
        // a list returns values, while that of two arguments would return references to
        // temporaries already gone.
        const auto [left, right] = std::minmax({line.cursorToX(from) / scale, line.cursorToX(to) / scale});
        return {metrics.box.x + left, metrics.box.y, right - left, metrics.box.height};
    }

    void ink(const QTextLine& line, const LineMetrics& metrics, const Span& span) {
        QPainterPath letters;
        for (const QGlyphRun& run : line.glyphRuns(span.start, span.end - span.start)) {
            const QRawFont font = run.rawFont();
            const auto glyphs = run.glyphIndexes();
            const auto positions = run.positions();
            for (int i = 0; i < glyphs.size(); ++i)
                letters.addPath(fonts.outlineOf(font, glyphs[i]).translated(positions[i]));
        }
        // Lines are given no position in the layout, so glyphs count from the top left of their
        // own line. At scale 8, a glyph at x 80 in a line whose box starts at 5 lands at 15.
        letters = toQt(Matrix::placing(metrics.box.topLeft(), 1 / scale, 1 / scale, 0)).map(letters);
        // The strokes of a letter may overlap.
        letters.setFillRule(Qt::WindingFill);
        const QColor color(span.format.color);
        result.inks.push_back({letters, color});
        if (!span.format.underline) return;

        // Spaces that end a line lie beyond its natural width, so this cut keeps the underline
        // from running on under them.
        const Rect under = boxOf(line, metrics, span.start, span.end).intersected(metrics.box);
        QPainterPath underline;
        underline.addRect(under.x, metrics.box.y + metrics.ascent + span.format.size * underlineDrop, under.width,
                          span.format.size * underlineThickness);
        result.inks.push_back({underline, color});
    }

    TextVisual& result;
    const TextBlock& block;
    const Fonts& fonts;
    double scale = 1;
    double top = 0;
    QString text;
    std::vector<Span> spans;
    QTextLayout layout;
};

TextVisual::TextVisual(const TextBlock& block, const Fonts& fonts) {
    Typesetter(*this, block, fonts).set();
    // A stroke is centred on its path and the fill hides the inner half, so a width of 3 needs a
    // pen of 6.
    if (block.outlineWidth > 0) outline = roundPen(QColor(block.outlineColor), 2 * block.outlineWidth);
    for (const Ink& ink : inks) inked = inked.united(fromQt(ink.letters.controlPointRect()));
    if (!inked.isEmpty()) inked = inked.grown(std::max(block.outlineWidth, 0.0));
}

Rect TextVisual::characterBox(int index) const {
    return characters[std::clamp(index, 0, static_cast<int>(characters.size()) - 1)];
}

void TextVisual::draw(QPainter& on, ScenePainter&) const {
    if (outline != Qt::NoPen) {
        // Every outline is stroked before any fill, so that no run's outline covers its
        // neighbour's letters.
        for (const Ink& ink : inks) on.strokePath(ink.letters, outline);
    }
    for (const Ink& ink : inks) on.fillPath(ink.letters, ink.color);
}

}  // namespace kz
