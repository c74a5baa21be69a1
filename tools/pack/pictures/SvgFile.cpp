/*
 * Parses an SVG source once, indexes its elements by id, and builds separate drawings from it
 * without changing it. A drawing is made by a recursive copy that fills in variables and writes
 * each used symbol out as a group. After that the copy is searched for ids it refers to but
 * doesn't hold, and those elements are fetched from the source. Errors met while copying are given
 * the place of the element that caused them.
 */
#include "pack/pictures/SvgFile.h"

#include <algorithm>
#include <set>

namespace kz::pack {
namespace {

// The drawing itself is at depth 0 and each symbol written out adds 1; a symbol used at a depth
// above this is taken for a loop.
constexpr int deepestUse = 16;

// A symbol gives the default of $top as data-top.
Variables withDefaults(Variables values, svg::Node node) {
    constexpr std::string_view prefix = "data-";
    for (const auto attribute : node.attributes()) {
        const std::string name = attribute.name();
        // emplace leaves a name that already has a value alone, so earlier values win over
        // defaults.
        if (name.starts_with(prefix)) values.emplace(name.substr(prefix.size()), attribute.value());
    }
    return values;
}

// `data-` attributes are parameters, already read by withDefaults, and don't reach the drawing. A
// plain `href` is written as `xlink:href`.
void copyAttributes(svg::Node to, svg::Node from, const Variables& values) {
    for (const auto attribute : from.attributes()) {
        const std::string_view name = attribute.name();
        if (name.starts_with("data-") || name.starts_with("xmlns")) continue;
        svg::set(to, name == "href" ? "xlink:href" : attribute.name(), substitute(attribute.value(), values));
    }
}

// Keeps what an <svg> or a <symbol> passes on to its contents.
svg::Node appendStyleOf(svg::Node parent, svg::Node source, const Variables& values) {
    const svg::Node group = parent.append_child("g");
    copyAttributes(group, source, values);
    // The id would repeat for each use of a symbol, and size and position are already spent on the
    // transform or the outer <svg>.
    svg::remove(group, {"id", "x", "y", "width", "height", "viewBox", "preserveAspectRatio", "version"});
    return group;
}

}  // namespace

SvgFile::SvgFile(Path path, Bytes contents) : file(std::move(path)), text(std::move(contents)) {
    // pugixml parses a copy of the buffer, so `text` keeps its line breaks for placeAt to count.
    const auto result = document.load_buffer(text.data(), text.size());
    if (!result) throw SourceError(placeAt(result.offset), result.description());
    for (const svg::Node node : svg::elementsOf(document.root())) {
        const std::string id = node.attribute("id").value();
        if (!svg::is(node, "symbol")) {
            // Of several elements with the same id the first in the document stays; a second
            // symbol with the same id is an error.
            elements.emplace(id, node);
        } else if (!symbols.emplace(id, node).second) {
            throw SourceError(placeAt(node.offset_debug()), "there is a symbol '" + id + "' already");
        }
    }
}

Place SvgFile::placeAt(std::ptrdiff_t offset) const {
    return {file, 1 + static_cast<int>(std::ranges::count(BytesView(text).substr(0, offset), '\n'))};
}

std::unique_ptr<pugi::xml_document> SvgFile::extract(const std::string& id, Variables values) const {
    const svg::Node whole = document.document_element();
    // An unknown id makes at() throw std::out_of_range, so ask hasSymbol first.
    const svg::Node source = id.empty() ? whole : symbols.at(id);
    // The order sets the rank: the caller's values, then the defaults of the symbol, then those of
    // the file.
    values = withDefaults(withDefaults(std::move(values), source), whole);

    auto drawing = std::make_unique<pugi::xml_document>();
    svg::Node root = drawing->append_child("svg");
    for (const char* attribute : {"viewBox", "width", "height"}) {
        if (source.attribute(attribute))
            svg::set(root, attribute, substitute(source.attribute(attribute).value(), values));
    }
    // A width and height above zero do as well, since viewBoxOf falls back on them.
    if (svg::viewBoxOf(root).isEmpty()) throw SourceError(placeAt(source.offset_debug()), "a drawing needs a viewBox");

    svg::Node holder = appendStyleOf(root, whole, values);
    // A symbol is cut out of its file, so the file's style sheets must be brought along; a whole
    // drawing has them among its contents. A missing <style> is a null node, for which pugixml
    // inserts nothing.
    if (source != whole) {
        for (const svg::Node style : {whole.child("style"), whole.child("defs").child("style")})
            root.prepend_copy(style);
        holder = appendStyleOf(holder, source, values);
    }
    copyContents(holder, source, values, 0);
    // Must follow the copying: it looks for references in the finished tree, where variables are
    // filled in and symbols written out.
    addDefinitions(root, values);
    return drawing;
}

// Text and CDATA both arrive as plain text. Symbols are left out here and appear only where a
// <use> calls for them.
void SvgFile::copyContents(svg::Node parent, svg::Node source, const Variables& values, int depth) const {
    for (const svg::Node child : source.children()) {
        if (child.type() != pugi::node_element) {
            parent.append_child(pugi::node_pcdata).set_value(substitute(child.value(), values).c_str());
        } else if (!svg::is(child, "symbol")) {
            copyInto(parent, child, values, depth);
        }
    }
}

void SvgFile::copyInto(svg::Node parent, svg::Node source, const Variables& values, int depth) const {
    try {
        const svg::Node node = parent.append_child(source.name());
        copyAttributes(node, source, values);
        copyContents(node, source, values, depth);
        // The line comes from `source`, as the new node was never parsed and has no offset of its
        // own.
        if (svg::is(node, "image")) svg::set(node, "data-line", std::to_string(placeAt(source.offset_debug()).line));
        const auto boxOr = [&](const Rect& full) {
            return Rect{node.attribute("x").as_double(), node.attribute("y").as_double(),
                        node.attribute("width").as_double(full.width), node.attribute("height").as_double(full.height)};
        };
        const Rect viewport = svg::viewBoxOf(node.root().first_element_by_path("svg"));
        // An inner <svg> becomes a group too, filling the whole drawing where it gives no size.
        if (svg::is(node, "svg") && !svg::viewBoxOf(node).isEmpty()) {
            svg::becomeGroup(node, svg::viewBoxOf(node), boxOr(viewport));
        }
        if (!svg::is(node, "use")) return;

        const std::string link = svg::linkOf(node);
        const std::string id = link.starts_with('#') ? link.substr(1) : link;
        // A <use> of an ordinary element stays as it is, and addDefinitions fetches its target. If
        // a symbol has the same id, the symbol is meant.
        if (!hasSymbol(id) && elements.contains(id)) return;
        if (!hasSymbol(id)) throw std::runtime_error("nothing in this file is called '" + link + "'");
        const svg::Node symbol = symbols.at(id);
        if (depth > deepestUse) throw std::runtime_error("'" + link + "' uses itself");

        // Without a viewBox both boxes measure 1 by 1, so the scale is 1 and only x and y count.
        // With the viewBox 0 0 10 10, a <use> at x = 20 of size 50 by 50 gets the scale 5 and the
        // shift 20 0.
        const Rect view = symbol.attribute("viewBox") ? svg::viewBoxOf(symbol) : Rect{0, 0, 1, 1};
        Rect box = boxOr(viewport);
        if (!symbol.attribute("viewBox")) box = {box.x, box.y, 1, 1};
        // becomeGroup reads the fit from the node that it changes, so the symbol's has to be put
        // there first.
        if (const auto fit = symbol.attribute("preserveAspectRatio")) svg::set(node, fit.name(), fit.value());
        svg::becomeGroup(node, view, box);
        const Variables inner = withDefaults(values, symbol);
        copyContents(appendStyleOf(node, symbol, inner), symbol, inner, depth + 1);
    } catch (const SourceError&) {
        // An error that has its place passes unchanged through the outer calls, so the innermost
        // element is the one named.
        throw;
    } catch (const std::runtime_error& error) {
        throw SourceError(placeAt(source.offset_debug()), error.what());
    }
}

// `wanted` is a queue that grows while it is read, and `present` lets each id in once, which ends
// circles of references. If a gradient a builds on b, a is copied first, then b is found in it and
// put ahead: b, a. An id that the file lacks is passed over.
void SvgFile::addDefinitions(svg::Node root, const Variables& values) const {
    std::set<std::string> present;
    std::vector<std::string> wanted;
    const auto note = [&](svg::Node added) {
        for (const svg::Node node : svg::elementsOf(added)) {
            present.insert(node.attribute("id").value());
            std::ranges::move(svg::referencesOf(node), std::back_inserter(wanted));
        }
    };
    note(root);
    svg::Node definitions = root.prepend_child("defs");
    // NOLINTNEXTLINE(modernize-loop-convert): the loop adds to `wanted` as it goes
    for (std::size_t next = 0; next < wanted.size(); ++next) {
        const auto found = elements.find(wanted[next]);
        if (found == elements.end() || !present.insert(wanted[next]).second) continue;
        copyInto(definitions, found->second, values, 0);
        note(definitions.last_child());
        // Qt wants a definition before whatever builds on it.
        definitions.prepend_move(definitions.last_child());
    }
}

}  // namespace kz::pack
