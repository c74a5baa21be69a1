/*
 * Resolves a picture's name to a Drawing according to its prefix. A word is looked up in its
 * theme's pictures.txt and the name found there goes back through find; noto and flag names come
 * from the stock; other names are files, searched for folder by folder. Opened files, word lists
 * and extracted drawings are kept in maps for later calls, while the folders looked into are noted
 * along the way.
 */
#include "pack/pictures/PictureFinder.h"

#include "pack/source/Statement.h"
#include "runtime/core/Text.h"

namespace kz::pack {
namespace {

constexpr int deepestWord = 8;

Drawing drawingOf(const SvgFile& file, const std::string& symbol, const std::string& id, const Variables& values) {
    Drawing drawing{.document = file.extract(symbol, values), .id = id, .file = file.path(), .values = values};
    const svg::Node root = drawing.document->document_element();
    drawing.viewBox = svg::viewBoxOf(root);
    const std::string_view width = root.attribute("width").value();
    // A viewBox of 100 by 50 with a width of 200 gives a scale of 2 and a size of 200 by 100. The
    // height attribute is not read, so the size keeps the proportions of the viewBox.
    const double scale = width.empty() || width.ends_with('%') ? 1 : std::atof(width.data()) / drawing.viewBox.width;
    drawing.size = Point{drawing.viewBox.width, drawing.viewBox.height} * scale;
    return drawing;
}

}  // namespace

Drawing PictureFinder::find(const std::string& name, const Neighbourhood& around) {
    // Without a colon, find gives npos, and npos + 1 wraps to 0, so that rest is the whole name.
    const std::string rest = name.substr(name.find(':') + 1);
    if (name.starts_with("word:")) return findWord(rest, around);
    if (!name.starts_with("noto:") && !name.starts_with("flag:")) return findFile(name, around, {});
    if (!drawings.contains(name)) {
        const SvgFile file(name, name.starts_with("noto:") ? stock.noto(rest) : stock.flag(rest));
        // The right side is evaluated first, so a throw leaves no empty drawing in the map.
        drawings[name] = drawingOf(file, "", name, {});
        drawings[name].isStock = true;
    }
    return drawings[name];
}

Drawing PictureFinder::findEmbedded(const std::string& name, const Drawing& parent) {
    // In house.svg, "#roof" becomes "house#roof". findFile has put the sheet's own folder first in
    // its surroundings, so the search begins there.
    if (name.starts_with('#')) return findFile(parent.file.stem().string() + name, parent.around, parent.values);
    return find(name, parent.around);
}

Drawing PictureFinder::findFile(const std::string& name, const Neighbourhood& around, Variables values) {
    const std::size_t bracket = name.find('(');
    if (bracket != std::string::npos) {
        for (const std::string& given : splitCommas(name.substr(bracket + 1, name.rfind(')') - bracket - 1))) {
            const auto option = optionOf(Text::trimmed(given));
            if (!option) throw std::runtime_error("write NAME=VALUE, not '" + given + "', in '" + name + "'");
            values[option->first] = option->second;
        }
    }
    // Cutting at the bracket first keeps the "#" of a value apart from the one before the symbol:
    // "props#barn(roof=#c33)" gives props.svg, barn, and #c33 for roof.
    const auto parts = Text::split(name.substr(0, bracket), "#");
    const std::string fileName = parts[0].ends_with(".svg") ? parts[0] : parts[0] + ".svg";
    const std::string symbol = parts.size() > 1 ? parts[1] : "";

    auto places = around.folders;
    places.push_back(content / "common");
    for (const Path& folder : places) {
        const SvgFile* file = open((folder / fileName).lexically_normal());
        // A sheet that lacks the symbol is passed over, so a later folder can supply it from a
        // sheet of the same name.
        if (!file || !(symbol.empty() || file->hasSymbol(symbol))) continue;

        std::string id = file->path().lexically_relative(content).string() + "#" + symbol;
        for (const auto& [key, value] : values) id += "," + key + "=" + value;
        if (!drawings.contains(id)) drawings[id] = drawingOf(*file, symbol, id, values);
        // The surroundings depend on who asks, so they are set on a copy and stay out of the kept
        // drawing, whose id does not mention them.
        Drawing drawing = drawings[id];
        drawing.around = around;
        drawing.around.folders.insert(drawing.around.folders.begin(), file->path().parent_path());
        return drawing;
    }
    throw std::runtime_error("unknown picture '" + name + "'");
}

Drawing PictureFinder::findWord(const std::string& name, const Neighbourhood& around) {
    const auto parts = Text::split(name, "/");
    const std::string theme = parts.size() > 1 ? parts[0] : around.theme;
    if (theme.empty()) throw std::runtime_error("outside a theme, write 'word:THEME/" + name + "'");
    const Path folder = content / "themes" / theme;
    const auto& pictures = picturesOf(folder);
    const auto found = pictures.find(parts.back());
    if (found == pictures.end()) {
        throw std::runtime_error("'" + parts.back() + "' has no picture in " + (folder / "pictures.txt").string());
    }
    // Used for its deleter, which lowers the depth again however this method is left, by a throw
    // too.
    const std::shared_ptr<int> nested(&++wordDepth, [](int* depth) { --*depth; });
    // An entry may name another word. Entries that lead back to themselves would recurse without
    // end, so the ninth nested word throws.
    if (wordDepth > deepestWord) throw SourceError(found->second.place, "this picture stands for itself");
    return blaming(found->second.place.text(), [&] { return find(found->second.picture, {{folder}, theme}); });
}

const std::map<std::string, PictureFinder::Entry>& PictureFinder::picturesOf(const Path& themeFolder) {
    // Noted even if there is no list yet, so that adding one can be noticed.
    folders.insert(themeFolder);
    const auto [list, isNew] = lists.try_emplace(themeFolder);
    const Path file = themeFolder / "pictures.txt";
    if (!isNew || !exists(file)) return list->second;
    for (const SourceLine& line : parseSource(readFile(file), file)) {
        const auto words =
            blaming(line.place.text(), [&] { return splitWords(Text::replaceAll(line.text, "\t", " ")); });
        if (words.size() != 2) throw SourceError(line.place, "write a key and its picture");
        if (!list->second.emplace(unquoted(words[0]), Entry{words[1], line.place}).second) {
            throw SourceError(line.place, "'" + words[0] + "' has a picture already");
        }
    }
    return list->second;
}

// Gives null for a missing file, and looks for it again at the next call. The pointer stays valid
// as long as the finder, since entries are not erased.
const SvgFile* PictureFinder::open(const Path& file) {
    folders.insert(file.parent_path());
    auto& opened = files[file];
    if (!opened && exists(file)) opened = std::make_unique<SvgFile>(file, readFile(file));
    return opened.get();
}

}  // namespace kz::pack
