/*
 * Reads and rewrites SVG elements in place through pugixml nodes, which are light handles, so a
 * change made through one is seen by whoever holds the same element. The walks over a tree gather
 * its elements first and then look at each one's attributes. The largest step turns an element
 * with its own viewport into a plain group with an equal transform.
 */
#include "pack/pictures/Svg.h"

#include <sstream>

#include "runtime/core/Text.h"

namespace kz::pack::svg {
namespace {

constexpr std::string_view reference = "url(#";

void collect(Node node, std::vector<Node>& elements) {
    if (node.type() == pugi::node_element) elements.push_back(node);
    for (const Node child : node.children()) collect(child, elements);
}

}  // namespace

std::vector<Node> elementsOf(Node root) {
    std::vector<Node> elements;
    collect(root, elements);
    return elements;
}

bool is(Node node, std::string_view name) {
    return node.name() == name;
}

// `href` wins where both are present; with neither, the result is empty.
std::string linkOf(Node node) {
    return node.attribute("href").as_string(node.attribute("xlink:href").value());
}

std::vector<std::string> referencesOf(Node node) {
    std::vector<std::string> ids;
    // The link of an <image> isn't counted, even if it starts with '#'.
    if (const std::string link = linkOf(node); link.starts_with('#') && !is(node, "image"))
        ids.push_back(link.substr(1));
    for (const auto attribute : node.attributes()) {
        std::string_view value = attribute.value();
        // One value can hold several references: "url(#a) url(#b)" gives a, then b, as each round
        // cuts off what it has read.
        for (std::size_t at = 0; (at = value.find(reference)) != std::string_view::npos;) {
            value.remove_prefix(at + reference.size());
            ids.emplace_back(value.substr(0, value.find(')')));
        }
    }
    return ids;
}

void prefixIds(Node root, const std::string& prefix) {
    for (const Node node : elementsOf(root)) {
        for (auto attribute : node.attributes()) {
            const std::string_view name = attribute.name();
            const std::string_view value = attribute.value();
            if (name == "id") {
                attribute = (prefix + attribute.value()).c_str();
            } else if (name.ends_with("href") && value.starts_with('#')) {
                // With the prefix "p-", "#a" becomes "#p-a". A link without '#' points outside the
                // document and keeps its value.
                attribute = ("#" + prefix).append(value.substr(1)).c_str();
            } else if (Text::contains(value, reference)) {
                attribute = Text::replaceAll(value, reference, std::string(reference) + prefix).c_str();
            }
        }
    }
}

void set(Node node, const char* attribute, const std::string& value) {
    (node.attribute(attribute) ? node.attribute(attribute) : node.append_attribute(attribute)) = value.c_str();
}

void remove(Node node, std::initializer_list<const char*> attributes) {
    for (const char* attribute : attributes) node.remove_attribute(attribute);
}

// On one element `style` goes before the attribute; only if both lack the property does the search
// move to the parent.
std::string inherited(Node node, const char* property) {
    for (; node; node = node.parent()) {
        for (const std::string& declaration : Text::split(node.attribute("style").value(), ";")) {
            const auto sides = Text::split(declaration, ":");
            if (sides.size() == 2 && Text::trimmed(sides[0]) == property) return Text::trimmed(sides[1]);
        }
        if (node.attribute(property)) return node.attribute(property).value();
    }
    return "";
}

// Commas become spaces first, since the stream reads numbers parted by white space. A missing
// width or height counts as 0, which leaves the box empty.
Rect viewBoxOf(Node node) {
    Rect box{0, 0, node.attribute("width").as_double(), node.attribute("height").as_double()};
    if (node.attribute("viewBox")) {
        std::istringstream(Text::replaceAll(node.attribute("viewBox").value(), ",", " ")) >> box.x >> box.y >>
            box.width >> box.height;
    }
    return box;
}

// Mapping 0 0 10 20 onto 0 0 100 100 gives the scales 10 and 5. The smaller is taken for both, so
// the content is 50 wide, and half of the 50 left over moves it to x = 25: matrix(5 0 0 5 25 0).
// With "slice" the larger scale is taken and the content overhangs instead.
void becomeGroup(Node node, const Rect& from, const Rect& to) {
    double scaleX = to.width / from.width;
    double scaleY = to.height / from.height;
    const std::string_view fit = node.attribute("preserveAspectRatio").value();
    if (fit != "none") scaleX = scaleY = fit.ends_with("slice") ? std::max(scaleX, scaleY) : std::min(scaleX, scaleY);
    const auto share = [&](const char* start, const char* end) {
        return Text::contains(fit, start) ? 0 : Text::contains(fit, end) ? 1 : 0.5;
    };
    std::ostringstream transform;
    // The matrix stands after the element's own transform, so it acts on the contents first.
    transform << node.attribute("transform").value() << " matrix(" << scaleX << " 0 0 " << scaleY << ' '
              << to.x - from.x * scaleX + (to.width - from.width * scaleX) * share("xMin", "xMax") << ' '
              << to.y - from.y * scaleY + (to.height - from.height * scaleY) * share("YMin", "YMax") << ')';
    node.set_name("g");
    // Comes after the last use of `fit`, which points into one of these attributes.
    remove(node, {"x", "y", "width", "height", "href", "xlink:href", "viewBox", "preserveAspectRatio"});
    set(node, "transform", Text::trimmed(transform.str()));
}

Bytes textOf(Node node) {
    std::ostringstream text;
    node.print(text, "", pugi::format_raw);
    return std::move(text).str();
}

}  // namespace kz::pack::svg
