#pragma once

#include "pack/build/Disk.h"
#include "pack/pictures/Svg.h"
#include "pack/source/Scope.h"

namespace kz::pack {

// An SVG source: one drawing, or a sheet of symbols.
class SvgFile {
public:
    SvgFile(Path path, Bytes contents);

    [[nodiscard]] bool hasSymbol(const std::string& id) const { return symbols.contains(id); }

    // A document of its own for a symbol, or for the whole file if `id` is empty: with `$name` replaced, the symbols
    // that it uses written out, and the definitions that it needs. Each <image> gets `data-line`, its line in the file.
    [[nodiscard]] std::unique_ptr<pugi::xml_document> extract(const std::string& id, Variables values) const;
    [[nodiscard]] const Path& path() const { return file; }

private:
    void copyInto(svg::Node parent, svg::Node source, const Variables& values, int depth) const;
    void copyContents(svg::Node parent, svg::Node source, const Variables& values, int depth) const;
    void addDefinitions(svg::Node root, const Variables& values) const;
    [[nodiscard]] Place placeAt(std::ptrdiff_t offset) const;

    Path file;
    Bytes text;
    pugi::xml_document document;
    // By id. A symbol may share its id with, say, its gradient.
    std::map<std::string, svg::Node> symbols;
    std::map<std::string, svg::Node> elements;
};

}  // namespace kz::pack
