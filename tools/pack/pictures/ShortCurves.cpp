/*
 * Rewrites path data so that its curves become runs of shorter cubics, and turns stroked circles,
 * ellipses and rounded rectangles into such paths. cutStrokedCurves picks the elements;
 * withShortCurves then reads the commands through PathReader, follows the current point, and
 * passes absolute points to PathWriter, which cuts the curves and collects the text. Path data
 * that cannot be read throws before its element's "d" is replaced, though elements handled earlier
 * keep their changes.
 */
#include "pack/pictures/ShortCurves.h"

#include <array>
#include <charconv>
#include <cmath>
#include <numbers>
#include <stdexcept>
#include <utility>

#include "runtime/core/Text.h"

namespace kz::pack::svg {
namespace {

// Whole quarter turns of an arc are cut into pieces as a curve is.
constexpr double quarterTurn = std::numbers::pi / 2;

Point operator*(double k, Point a) {
    return a * k;
}

Point between(Point a, Point b, double share) {
    return a + share * (b - a);
}

// The signed angle from u to v, between -pi and pi, taken from their cross and dot products, so
// neither needs to have length 1. From {1, 0} to {0, 1} it is pi / 2.
double turnBetween(Point u, Point v) {
    return std::atan2(u.x * v.y - u.y * v.x, u.x * v.x + u.y * v.y);
}

// Thousandths of a unit are far below a pixel of any picture.
std::string number(double value) {
    std::array<char, 64> digits{};
    const double rounded = std::round(value * 1000) / 1000;
    // The comparison with 0 also catches negative zero: -0.0004 rounds to -0, and would otherwise
    // be written with a minus sign.
    std::string text{
        digits.data(),
        std::to_chars(digits.begin(), digits.end(), rounded == 0 ? 0.0 : rounded, std::chars_format::fixed, 3).ptr};
    while (text.ends_with('0')) text.pop_back();
    // The point stops the loop above, so the zeros of a whole number stay: 100 goes from "100.000"
    // to "100." and then to "100".
    if (text.ends_with('.')) text.pop_back();
    return text;
}

// Moves forward through path data that it does not own, so the data must outlive it. command()
// checks nothing and must follow an atCommand() that returned true, which has also skipped the
// space before the letter.
class PathReader {
public:
    explicit PathReader(std::string_view d) : d(d) {}

    bool done() {
        skipSpace();
        return at >= d.size();
    }
    bool atCommand() {
        skipSpace();
        // An "e" belongs to a number's exponent and is no path command.
        return at < d.size() && std::isalpha(static_cast<unsigned char>(d[at])) && d[at] != 'e' && d[at] != 'E';
    }
    char command() { return d[at++]; }
    double number() {
        skipSpace();
        // from_chars does not accept a leading plus.
        if (at < d.size() && d[at] == '+') ++at;
        double value = 0;
        // Reading stops at the first character that cannot belong to the number, so "10-5" gives
        // 10 and then -5, and "0.5.5" gives 0.5 and then 0.5.
        const auto [end, error] = std::from_chars(d.data() + at, d.data() + d.size(), value);
        if (error != std::errc{}) throw std::runtime_error("the path data cannot be read: " + std::string(d));
        at = static_cast<std::size_t>(end - d.data());
        return value;
    }
    // An arc's flags may be written without a space after them.
    bool flag() {
        skipSpace();
        if (at >= d.size() || (d[at] != '0' && d[at] != '1'))
            throw std::runtime_error("the path data cannot be read: " + std::string(d));
        // Takes a single character: in "0110 5" the flags are 0 and 1, and the point after them is
        // 10, 5.
        return d[at++] == '1';
    }

private:
    void skipSpace() {
        while (at < d.size() && (std::isspace(static_cast<unsigned char>(d[at])) || d[at] == ',')) ++at;
    }

    std::string_view d;
    std::size_t at = 0;
};

// Collects the new path data in `text`. `pieces` is the number of cubics that a Bézier curve is
// cut into, and the number for each quarter turn of an arc; it must be at least 1, or cubic would
// write nothing.
class PathWriter {
public:
    explicit PathWriter(int pieces) : pieces(pieces) {}

    void move(Point to) { put('M', {to}); }
    void line(Point to) { put('L', {to}); }
    void close() { text += 'Z'; }
    void cubic(Point from, Point one, Point two, Point to) {
        for (int left = pieces; left > 0; --left) {
            // De Casteljau's cut, a piece of the same length in t at each step.
            const double share = 1.0 / left;
            // With 8 pieces, the first cut takes 1/8 of the curve, and the next takes 1/7 of the
            // remaining 7/8, which is 1/8 of the whole again.
            const Point a = between(from, one, share);
            const Point b = between(one, two, share);
            const Point c = between(two, to, share);
            const Point ab = between(a, b, share);
            const Point bc = between(b, c, share);
            // The last piece ends at the given point itself, so rounding in the cuts cannot open a
            // gap before the next segment.
            const Point end = left == 1 ? to : between(ab, bc, share);
            put('C', {a, ab, end});
            // What remains of the curve runs from the cut to the same end, with bc and c as its
            // handles.
            from = end;
            one = bc;
            two = c;
        }
    }
    void quadratic(Point from, Point control, Point to) {
        // A quadratic is exactly the cubic whose handles lie two thirds of the way from each end
        // to the control point.
        cubic(from, between(from, control, 2.0 / 3), between(to, control, 2.0 / 3), to);
    }
    // As in SVG's own rules for arcs: radii too small to reach are grown, an arc to where it starts draws nothing.
    void arc(Point from, Point radii, double degrees, bool large, bool sweep, Point to) {
        double rx = std::abs(radii.x);
        double ry = std::abs(radii.y);
        if (from.x == to.x && from.y == to.y) return;
        if (rx == 0 || ry == 0) return line(to);
        const double angle = degrees * std::numbers::pi / 180;
        const double cos = std::cos(angle);
        const double sin = std::sin(angle);
        const Point half = 0.5 * (from - to);
        // Half the chord, turned back by the ellipse's angle, so that the steps below can work
        // along its own axes.
        const Point turned{cos * half.x + sin * half.y, -sin * half.x + cos * half.y};
        // Radii of 5 between points 20 apart give a reach of 100 / 25 = 4, so both double to 10
        // and the ellipse just touches both points.
        if (const double reach = (turned.x * turned.x) / (rx * rx) + (turned.y * turned.y) / (ry * ry); reach > 1) {
            rx *= std::sqrt(reach);
            ry *= std::sqrt(reach);
        }
        const double across = rx * rx * turned.y * turned.y + ry * ry * turned.x * turned.x;
        // After the radii have grown this is 0 but for rounding, which may make it slightly
        // negative; max keeps the root from giving NaN. The divisor is not 0, as the points differ
        // and neither radius is 0.
        double lift = std::sqrt(std::max(0.0, (rx * rx * ry * ry - across) / across));
        // Two ellipses of this size pass through both points, with centres on opposite sides of
        // the chord. The two flags together choose one.
        if (large == sweep) lift = -lift;
        const Point centreTurned{lift * rx * turned.y / ry, -lift * ry * turned.x / rx};
        const Point centre =
            Point{cos * centreTurned.x - sin * centreTurned.y, sin * centreTurned.x + cos * centreTurned.y} +
            0.5 * (from + to);
        const double first = turnBetween({1, 0}, {(turned.x - centreTurned.x) / rx, (turned.y - centreTurned.y) / ry});
        double sweepTurn = turnBetween({(turned.x - centreTurned.x) / rx, (turned.y - centreTurned.y) / ry},
                                       {(-turned.x - centreTurned.x) / rx, (-turned.y - centreTurned.y) / ry});
        // turnBetween gives the shorter way round, so a whole turn is added or taken off when the
        // sweep flag asks for the other direction: -pi / 2 with sweep set becomes 3 * pi / 2.
        if (!sweep && sweepTurn > 0) sweepTurn -= 2 * std::numbers::pi;
        if (sweep && sweepTurn < 0) sweepTurn += 2 * std::numbers::pi;

        const auto onArc = [&](double t) {
            const Point local{rx * std::cos(t), ry * std::sin(t)};
            return centre + Point{cos * local.x - sin * local.y, sin * local.x + cos * local.y};
        };
        // The derivative of onArc, which gives the direction and scale of the handles at that
        // angle.
        const auto along = [&](double t) {
            const Point local{-rx * std::sin(t), ry * std::cos(t)};
            return Point{cos * local.x - sin * local.y, sin * local.x + cos * local.y};
        };
        // Half a turn with 8 pieces per quarter gives 16. The small subtraction keeps a result a
        // hair above 16 from being rounded up to 17.
        const int count = std::max(1, static_cast<int>(std::ceil(std::abs(sweepTurn) / quarterTurn * pieces - 1e-9)));
        const double step = sweepTurn / count;
        // The length of the handles of a cubic that follows an arc of that step.
        const double handle = 4.0 / 3 * std::tan(step / 4);
        for (int piece = 0; piece < count; ++piece) {
            const double start = first + step * piece;
            const double end = start + step;
            const Point last = piece + 1 == count ? to : onArc(end);
            put('C', {onArc(start) + handle * along(start), last - handle * along(end), last});
        }
    }

    std::string text;

private:
    void put(char command, std::initializer_list<Point> points) {
        text += command;
        bool first = true;
        for (const Point& point : points) {
            // Points are parted by a space, but none is needed between the command letter and the
            // first number.
            if (!std::exchange(first, false)) text += ' ';
            text += number(point.x) + ' ' + number(point.y);
        }
    }

    int pieces;
};

double length(Node node, const char* name) {
    return node.attribute(name).as_double();
}

// The path of a circle, an ellipse or a rounded rectangle, or nothing for any other element or one whose sizes are
// given in shares of the view.
std::string outlineOf(Node node) {
    // Any attribute with a percent sign counts, not just the sizes, so an opacity of "50%" also
    // leaves the element as it is.
    for (const auto attribute : node.attributes()) {
        if (Text::contains(attribute.value(), "%")) return "";
    }
    // Starts at the rightmost point and goes round in two half turns, because a single arc back to
    // its own start would draw nothing.
    const auto ring = [](double cx, double cy, double rx, double ry) {
        if (rx <= 0 || ry <= 0) return std::string();
        const std::string radii = number(rx) + ' ' + number(ry);
        return "M" + number(cx + rx) + ' ' + number(cy) + 'A' + radii + " 0 1 1 " + number(cx - rx) + ' ' + number(cy) +
               'A' + radii + " 0 1 1 " + number(cx + rx) + ' ' + number(cy) + 'Z';
    };
    if (is(node, "circle")) {
        return ring(length(node, "cx"), length(node, "cy"), length(node, "r"), length(node, "r"));
    }
    if (is(node, "ellipse")) {
        return ring(length(node, "cx"), length(node, "cy"), length(node, "rx"), length(node, "ry"));
    }
    // A rectangle without either radius has square corners, and so no curve to cut.
    if (!is(node, "rect") || (!node.attribute("rx") && !node.attribute("ry"))) return "";
    const double x = length(node, "x");
    const double y = length(node, "y");
    const double width = length(node, "width");
    const double height = length(node, "height");
    double rx = node.attribute("rx") ? length(node, "rx") : length(node, "ry");
    // A missing radius takes the value of the other before the limits apply: a rectangle of 100 by
    // 20 with just an rx of 15 ends with an rx of 15 and an ry of 10.
    double ry = node.attribute("ry") ? length(node, "ry") : rx;
    rx = std::min(rx, width / 2);
    ry = std::min(ry, height / 2);
    if (width <= 0 || height <= 0 || rx <= 0 || ry <= 0) return "";
    // The three numbers after the radii are no rotation, the small arc, and the positive sweep,
    // which suits a path that runs clockwise from the end of the top left corner. Only the end
    // point is left to add.
    const std::string corner = 'A' + number(rx) + ' ' + number(ry) + " 0 0 1 ";
    return "M" + number(x + rx) + ' ' + number(y) + 'H' + number(x + width - rx) + corner + number(x + width) + ' ' +
           number(y + ry) + 'V' + number(y + height - ry) + corner + number(x + width - rx) + ' ' + number(y + height) +
           'H' + number(x + rx) + corner + number(x) + ' ' + number(y + height - ry) + 'V' + number(y + ry) + corner +
           number(x + rx) + ' ' + number(y) + 'Z';
}

bool isStroked(Node node) {
    const std::string stroke = inherited(node, "stroke");
    return !stroke.empty() && stroke != "none";
}

}  // namespace

// Each round of the loop handles one segment. Without a new letter the last command is repeated,
// so "l1 1 2 2" draws two lines. The result holds just M, L, C and Z, with absolute points.
std::string withShortCurves(std::string_view d, int pieces) {
    PathReader reader(d);
    PathWriter out(pieces);
    Point current;
    Point start;
    // The second handle of the last cubic, or the control of the last quadratic, which a smooth one reflects.
    Point handle;
    enum class Last { other, cubic, quadratic } last = Last::other;
    char command = 0;
    while (!reader.done()) {
        if (reader.atCommand()) {
            command = reader.command();
        } else if (command == 0) {
            throw std::runtime_error("the path data cannot be read: " + std::string(d));
        }
        const bool relative = std::islower(static_cast<unsigned char>(command)) != 0;
        const auto point = [&] {
            const double x = reader.number();
            const double y = reader.number();
            // All points of a relative curve count from where the curve starts, so current must
            // not change until the last of them is read.
            return relative ? Point{current.x + x, current.y + y} : Point{x, y};
        };
        // With current at 10, 0 and a handle at 8, 3 this gives 12, -3. After a segment of another
        // kind there is nothing to reflect, and the current point itself serves as the handle.
        const auto reflected = [&](Last kind) { return last == kind ? 2 * current - handle : current; };
        switch (std::toupper(static_cast<unsigned char>(command))) {
            case 'M':
                current = start = point();
                out.move(current);
                // Numbers after a move draw lines.
                command = relative ? 'l' : 'L';
                last = Last::other;
                break;
            case 'L':
                current = point();
                out.line(current);
                last = Last::other;
                break;
            case 'H':
            case 'V': {
                const double to = reader.number();
                // A reference into current, so the other coordinate keeps its value.
                double& along = std::toupper(command) == 'H' ? current.x : current.y;
                along = relative ? along + to : to;
                out.line(current);
                last = Last::other;
                break;
            }
            case 'C':
            case 'S': {
                // The smooth form leaves its first handle out of the data, so just two points are
                // read for it.
                const Point one = std::toupper(command) == 'S' ? reflected(Last::cubic) : point();
                const Point two = point();
                const Point to = point();
                out.cubic(current, one, two, to);
                handle = two;
                current = to;
                last = Last::cubic;
                break;
            }
            case 'Q':
            case 'T': {
                const Point control = std::toupper(command) == 'T' ? reflected(Last::quadratic) : point();
                const Point to = point();
                out.quadratic(current, control, to);
                handle = control;
                current = to;
                last = Last::quadratic;
                break;
            }
            case 'A': {
                const double rx = reader.number();
                const double ry = reader.number();
                const double degrees = reader.number();
                const bool large = reader.flag();
                const bool sweep = reader.flag();
                const Point to = point();
                out.arc(current, {rx, ry}, degrees, large, sweep, to);
                current = to;
                last = Last::other;
                break;
            }
            case 'Z':
                out.close();
                // A relative command after the close counts from the start of the contour.
                current = start;
                last = Last::other;
                // Z reads no numbers, so repeating it for a number that follows would loop without
                // end. With the command cleared, such a number throws.
                command = 0;
                break;
            default: throw std::runtime_error("the path data cannot be read: " + std::string(d));
        }
    }
    return out.text;
}

// Returns whether any element was changed, which tells the caller if there is a new drawing to
// try.
bool cutStrokedCurves(Node root) {
    // A full circle becomes 4 * 8 = 32 cubics.
    constexpr int pieces = 8;
    bool cut = false;
    for (Node node : elementsOf(root)) {
        if (!isStroked(node)) continue;
        if (is(node, "path")) {
            const std::string d = node.attribute("d").value();
            // A path of straight lines alone is left untouched and does not count as a change.
            if (d.find_first_of("CcSsQqTtAa") == std::string::npos) continue;
            set(node, "d", withShortCurves(d, pieces));
            cut = true;
            continue;
        }
        const std::string outline = outlineOf(node);
        if (outline.empty()) continue;
        // The outline must be built before this, as it is made from these attributes. The others
        // stay, so the new path keeps its paint and transform.
        remove(node, {"cx", "cy", "r", "rx", "ry", "x", "y", "width", "height"});
        node.set_name("path");
        set(node, "d", withShortCurves(outline, pieces));
        cut = true;
    }
    return cut;
}

}  // namespace kz::pack::svg
