/*
 * Turns a text element into a group of paths by laying its letters out with Qt. One shared pen
 * walks the element depth first: a piece of text becomes a path at the pen, which then moves on by
 * the advance. Runs wait in a line until a new x or the end of the text closes it, because
 * text-anchor needs the whole width before it can shift them. The mutex is held throughout, since
 * the list of loaded families is shared.
 */
#include "pack/pictures/Lettering.h"

#include <QFontDatabase>
#include <QFontMetricsF>
#include <QPainterPath>
#include <QTransform>
#include <sstream>
#include <utility>

#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

// Letters are laid out at this size and then scaled, since a font's size is a whole number.
constexpr int emPixels = 512;
constexpr double defaultFontSize = 16;
constexpr int lightestBold = 600;

double sizeOf(svg::Node node) {
    const std::string size = svg::inherited(node, "font-size");
    return size.empty() ? defaultFontSize : std::atof(size.c_str());
}

// With a font size of 20, "1.5em" gives 1.5 * 20 = 30. Other units are read as plain numbers, and
// a missing attribute gives 0.
double lengthOf(svg::Node node, const char* attribute) {
    const std::string_view value = node.attribute(attribute).value();
    return node.attribute(attribute).as_double() * (value.ends_with("em") ? sizeOf(node) : 1);
}

double baselineShift(svg::Node node, const QFontMetricsF& metrics) {
    const std::string baseline = svg::inherited(node, "dominant-baseline");
    if (baseline == "central") return (metrics.ascent() - metrics.descent()) / 2;
    if (baseline == "middle") return metrics.xHeight() / 2;
    return baseline == "hanging" ? metrics.capHeight() : 0;
}

// Qt's elements have no closing step, so a later move closes the contour before it with "ZM", and
// the end adds the last Z. A cubic comes as one curve element and two data elements; those two get
// a space, so that three points follow one C.
std::string dataOf(const QPainterPath& path) {
    std::ostringstream data;
    data.precision(5);
    for (int index = 0; index < path.elementCount(); ++index) {
        const QPainterPath::Element step = path.elementAt(index);
        const char* start = index == 0 ? "M" : "ZM";
        data << (step.isMoveTo() ? start : step.isLineTo() ? "L" : step.isCurveTo() ? "C" : " ");
        data << step.x << ' ' << step.y;
    }
    return data.str() + "Z";
}

// Letters of one style, and the element that they go into.
struct Run {
    svg::Node holder;
    QPainterPath path;
};

void write(std::vector<Run>& line, double width) {
    if (line.empty()) return;
    const std::string anchor = svg::inherited(line.front().holder, "text-anchor");
    const double shift = anchor == "middle" ? -width / 2 : anchor == "end" ? -width : 0;
    for (Run& run : std::exchange(line, {})) {
        if (run.path.isEmpty()) continue;
        const std::string data = dataOf(run.path.translated(shift, 0));
        svg::set(run.holder.append_child("path"), "d", data);
        // Qt always strokes last; filling once more puts the outline behind the letters.
        if (!svg::inherited(run.holder, "paint-order").starts_with("stroke")) continue;
        const svg::Node fill = run.holder.append_child("path");
        svg::set(fill, "d", data);
        svg::set(fill, "stroke", "none");
    }
}

}  // namespace

// The caller must hold the mutex. The length of families tells how many fonts are loaded, so a
// font that fails is tried again at the next call.
QFont Lettering::fontOf(svg::Node node) const {
    while (families.size() < fonts.size()) {
        const Path& file = fonts[families.size()].source;
        const int id = QFontDatabase::addApplicationFontFromData(QByteArray::fromStdString(readFile(file)));
        if (id < 0) throw std::runtime_error("cannot load the font " + file.string());
        families.push_back(QFontDatabase::applicationFontFamilies(id).value(0).toStdString());
    }
    const std::string weight = svg::inherited(node, "font-weight");
    const bool bold = weight == "bold" || std::atoi(weight.c_str()) >= lightestBold;
    const bool reading = Text::contains(svg::inherited(node, "font-family"), "Andika");

    QFont font;
    // The order of the fonts matters: 0 and 1 are the usual pair, 2 and 3 the reading pair, each
    // with the bold one second. Family 2 is also the fallback.
    font.setFamilies({QString::fromStdString(families[2 * reading + bold]), QString::fromStdString(families[2])});
    font.setWeight(reading ? (bold ? QFont::Bold : QFont::Normal) : (bold ? QFont::DemiBold : QFont::Medium));
    font.setPixelSize(emPixels);
    font.setHintingPreference(QFont::PreferNoHinting);
    const double spacing = std::atof(svg::inherited(node, "letter-spacing").c_str());
    // At a font size of 16, a spacing of 0.5 becomes 0.5 * 512 / 16 = 16 here, and the scale of 16
    // / 512 in outline brings it back to 0.5.
    if (spacing != 0) font.setLetterSpacing(QFont::AbsoluteSpacing, spacing * emPixels / sizeOf(node));
    return font;
}

void Lettering::outline(svg::Node text) const {
    const std::lock_guard lock(mutex);
    std::vector<Run> line;
    Point pen;
    double lineStart = 0;

    const std::function<void(svg::Node)> set = [&](svg::Node node) {
        if (node.attribute("x")) {
            // The old line must be written before the pen jumps, as its width is measured from the
            // pen.
            write(line, pen.x - lineStart);
            lineStart = pen.x = lengthOf(node, "x");
        }
        if (node.attribute("y")) pen.y = lengthOf(node, "y");
        pen = pen + Point{lengthOf(node, "dx"), lengthOf(node, "dy")};
        node.set_name("g");
        svg::remove(node, {"x", "y", "dx", "dy"});

        // The loop works on a copy, because text nodes are removed and paths are added to the node
        // meanwhile.
        for (const svg::Node child : std::vector(node.begin(), node.end())) {
            if (child.type() == pugi::node_element) {
                set(child);
                continue;
            }
            const std::string_view written = child.value();
            QString letters = QString::fromUtf8(child.value()).simplified();
            // simplified() trims both ends, so a space that parts this piece from its neighbours
            // is put back, but not at the start of a line.
            if (written.starts_with(' ') && !line.empty()) letters.prepend(' ');
            if (written.ends_with(' ') && child.next_sibling()) letters.append(' ');
            node.remove_child(child);

            const QFont font = fontOf(node);
            const QFontMetricsF metrics(font);
            const double scale = sizeOf(node) / emPixels;
            QPainterPath path;
            path.addText(0, baselineShift(node, metrics), font, letters);
            line.push_back({node, QTransform(scale, 0, 0, scale, pen.x, pen.y).map(path)});
            pen.x += metrics.horizontalAdvance(letters) * scale;
        }
    };
    set(text);
    write(line, pen.x - lineStart);
}

}  // namespace kz::pack
