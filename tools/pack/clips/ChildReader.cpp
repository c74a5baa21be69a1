/*
 * Turns the options of one child statement into a Placement, with lengths multiplied by `unit`
 * while scales, angles and alphas stay as written. `readCommon` goes first, because the readers of
 * content build on its result: pictures look at the scales of the keys, texts shift the keys, and
 * zones and texts fall back on the name it found. The content readers leave `finish()` to their
 * caller. Pictures are also registered with the shelf, which bakes them later, so a child holds
 * only the name of its drawing.
 */
#include "pack/clips/ChildReader.h"

#include "pack/clips/Keyframes.h"
#include "pack/source/Arithmetic.h"

namespace kz::pack {
namespace {

constexpr Point topLeft{0, 0};
constexpr Point center{0.5, 0.5};
constexpr double downward = 90;
constexpr double glowStrength = 2;
constexpr double defaultFontSize = 24;
constexpr const char* defaultTextColor = "#5a4636";

// Fractions of a box's width and height, with y growing downward: {1, 1} is the bottom right
// corner.
const std::map<std::string, Point> anchors{{"top-left", topLeft},   {"top", {0.5, 0}},    {"top-right", {1, 0}},
                                           {"left", {0, 0.5}},      {"center", center},   {"right", {1, 0.5}},
                                           {"bottom-left", {0, 1}}, {"bottom", {0.5, 1}}, {"bottom-right", {1, 1}}};
const std::map<std::string, TextAlign> alignments{
    {"left", TextAlign::left}, {"center", TextAlign::center}, {"right", TextAlign::right}};
const std::map<std::string, bool> verticalCentering{{"top", false}, {"middle", true}};

// An unknown name throws with all the map's keys in alphabetical order, so a new entry in a map
// also shows up in its error message.
template <class T>
T choose(const std::map<std::string, T>& choices, const std::string& name) {
    if (const auto found = choices.find(name); found != choices.end()) return found->second;
    std::string known;
    for (const auto& choice : choices) known += " " + choice.first;
    throw std::runtime_error("'" + name + "' is none of:" + known);
}

// The box of that size whose anchor is at the origin.
Rect takeBox(Statement& statement, Point size, Point anchor) {
    // The `anchor` passed in is the default. A comma tells a pair of fractions, such as
    // anchor=0.25,1, from a name such as anchor=top.
    if (const auto given = statement.take("anchor")) {
        anchor = given->find(',') == given->npos ? choose(anchors, *given) : pairOf(*given);
    }
    // A 40 by 20 box anchored at its center becomes {-20, -10, 40, 20}, which puts the anchor at
    // the child's own origin.
    return {-anchor.x * size.x, -anchor.y * size.y, size.x, size.y};
}

std::optional<Point> takeSize(Statement& statement) {
    const auto size = statement.takePair("size");
    // Both sides must be positive because the shelf divides by them when it shapes an image.
    if (size && (size->x <= 0 || size->y <= 0)) throw std::runtime_error("a size must be more than 0");
    return size;
}

Point takeRequiredSize(Statement& statement) {
    if (const auto size = takeSize(statement)) return *size;
    throw std::runtime_error("'" + statement.keyword() + "' needs size=W,H");
}

// The parts of an option such as glow=#fff,8; none if it is not given.
std::vector<std::string> takeParts(Statement& statement, const std::string& option, const std::string& form) {
    const auto value = statement.take(option);
    if (!value) return {};
    auto parts = splitCommas(*value);
    // `form` is the hint in the message and also sets the number of parts: "#rrggbb,BLUR" asks for
    // two. Its commas must therefore match what the caller indexes.
    if (parts.size() != splitCommas(form).size()) throw std::runtime_error("write " + option + "=" + form);
    return parts;
}

}  // namespace

// Frames stay relative to the section that the child stands in; the Timeline moves them later.
Placement ChildReader::readCommon(Statement& statement, const std::vector<Statement>& body) const {
    const Point at = statement.takePair("at").value_or(Point{}) * unit;
    const Point scale = statement.takePair("scale").value_or(Point{1, 1});
    const Pose base{at.x,
                    at.y,
                    scale.x,
                    scale.y,
                    statement.takeNumber("rotate").value_or(0),
                    statement.takeNumber("alpha").value_or(1)};

    // Without `to`, `lastFrame` is 0, which the Timeline replaces with the last frame of the
    // section or clip.
    Placement child{.name = statement.take("name").value_or(""),
                    .firstFrame = statement.takeFrames("from").value_or(1),
                    .lastFrame = statement.takeFrames("to").value_or(0),
                    .visible = !statement.takeFlag("hidden"),
                    .touchable = !statement.takeFlag("untouchable"),
                    .mask = statement.take("mask").value_or("")};
    // The keys build on the base pose and start at the child's first frame, so both must be known
    // by now.
    child.keys = readKeyframes(body, base, child.firstFrame, unit);
    // Glow goes before shadow in the list of filters, whatever their order in the source.
    if (const auto glow = takeParts(statement, "glow", "#rrggbb,BLUR"); !glow.empty()) {
        child.filters.push_back(
            {.color = colorOf(glow[0]), .blur = numberOf(glow[1]) * unit, .strength = glowStrength});
    }
    if (const auto shadow = takeParts(statement, "shadow", "DISTANCE,BLUR,ALPHA"); !shadow.empty()) {
        child.filters.push_back({.alpha = numberOf(shadow[2]),
                                 .blur = numberOf(shadow[1]) * unit,
                                 .distance = numberOf(shadow[0]) * unit,
                                 .angle = downward});
    }
    return child;
}

Drawing ChildReader::takeDrawing(Statement& statement) {
    return finder.find(statement.takeWord("a picture"), {statement.folders(), theme});
}

// The child's keys must be read already, since their scales decide how large the drawing is baked.
void ChildReader::readPicture(Statement& statement, Placement& child) {
    const Drawing drawing = takeDrawing(statement);
    const auto box = takeSize(statement);
    const bool stretch = statement.takeFlag("stretch");
    // Without a size the drawing keeps its own. A 100 by 50 drawing with size=40,40 becomes 40 by
    // 20, or 40 by 40 with `stretch`.
    const Point size = !box ? drawing.size : stretch ? *box : fitted(drawing.size, *box);

    // Bakes for the largest scale among the keys, so that a picture which grows has enough pixels.
    // A picture 40 wide with a key at scale 2 asks for 80. Negative scales mirror, hence the
    // absolute values, and starting from 1 keeps a shrunken picture at its placed size.
    double largestScale = 1;
    for (const Keyframe& key : child.keys) {
        largestScale = std::max({largestScale, std::abs(key.pose.scaleX), std::abs(key.pose.scaleY)});
    }
    // The shelf takes design units, but the box is in library units. With a size the picture is
    // centered on its position by default; without one its top left corner goes there.
    child.content = DrawingContent{shelf.addForClip(drawing, std::max(size.x, size.y) * largestScale),
                                   takeBox(statement, size * unit, box ? center : topLeft)};
}

// The name comes before the picture, and the order of these two calls matters as both take the
// next word. An image is no child, so it has no common options and finishes its statement here.
void ChildReader::readImage(Statement& statement) {
    const std::string name = statement.takeWord("a name");
    const Drawing drawing = takeDrawing(statement);
    shelf.addImage(name, drawing, takeSize(statement));
    statement.finish();
}

void ChildReader::readShape(Statement& statement, Placement& child) const {
    BoxContent shape{.box = takeBox(statement, takeRequiredSize(statement) * unit, topLeft),
                     .ellipse = statement.keyword() == "ellipse",
                     .radius = statement.takeNumber("radius").value_or(0) * unit};
    // A zone is a box with alpha 0. It does not take `fill`, and a bare word after the keyword
    // wins over `name=`.
    if (statement.keyword() == "zone") {
        child.name = statement.takeUnquotedWord().value_or(child.name);
        shape.alpha = 0;
    } else {
        shape.color = colorOf(statement.take("fill").value_or("#ffffff"));
    }
    child.content = shape;
}

// Changes the child's keys as well as its content, so it must run after `readCommon` and just once
// per child.
void ChildReader::readText(Statement& statement, Placement& child) const {
    const Rect box = takeBox(statement, takeRequiredSize(statement) * unit, topLeft);
    TextContent text{.text = statement.takeQuotedWord().value_or(""),
                     .format = {.font = statement.take("font").value_or(""),
                                .size = statement.takeNumber("font-size").value_or(defaultFontSize) * unit,
                                .color = colorOf(statement.take("color").value_or(defaultTextColor)),
                                .bold = statement.takeFlag("bold"),
                                .align = choose(alignments, statement.take("align").value_or("center")),
                                .leading = statement.takeNumber("leading").value_or(0) * unit},
                     .width = box.width,
                     .height = box.height,
                     .wrap = statement.takeFlag("wrap"),
                     .centerVertically = choose(verticalCentering, statement.take("valign").value_or("middle")),
                     .shrinkToFit = !statement.takeFlag("no-shrink")};
    if (const auto outline = takeParts(statement, "outline", "WIDTH,#rrggbb"); !outline.empty()) {
        text.outlineWidth = numberOf(outline[0]) * unit;
        text.outlineColor = colorOf(outline[1]);
    }
    // A text such as "@play:Play" is split at its first colon into "play" and "Play", so later
    // colons stay in the second part. With no colon, a text that begins with '@' is shown as
    // written.
    if (const std::size_t colon = text.text.find(':'); text.text.starts_with('@') && colon != std::string::npos) {
        text.text = texts.shown(text.text.substr(1, colon - 1), text.text.substr(colon + 1));
    }
    child.name = statement.takeUnquotedWord().value_or(child.name);
    child.content = text;
    // The text content has a width and height but no corner, so the corner goes into the position
    // of the keys. It is multiplied by the key's scale: a box.x of -50 moves a key of scale 2 by
    // -100.
    for (Keyframe& key : child.keys) {
        key.pose.x += box.x * key.pose.scaleX;
        key.pose.y += box.y * key.pose.scaleY;
    }
}

}  // namespace kz::pack
