#pragma once

#include <set>

#include "pack/pictures/StockPictures.h"
#include "pack/pictures/SvgFile.h"

namespace kz::pack {

// Where a picture's name is written, which decides what it means.
struct Neighbourhood {
    // Searched in order, before content/common.
    std::vector<Path> folders;
    // The theme of `word:` names that do not say.
    std::string theme;
};

// A drawing as its author wrote it; it may still embed other pictures.
struct Drawing {
    std::shared_ptr<const pugi::xml_document> document;
    Rect viewBox;
    // Its own size in design units.
    Point size;
    // Two drawings with the same id are the same.
    std::string id;
    Path file;
    // From a third-party set.
    bool isStock = false;
    Neighbourhood around;
    // What it was given for its $names; the symbols that it embeds see them too.
    Variables values;
};

// Finds the drawing that a name such as "noto:cow", "props#barn(roof=#c33)" or "word:apple" stands for.
class PictureFinder {
public:
    PictureFinder(Path content, const StockPictures& stock) : content(std::move(content)), stock(stock) {}

    // An unknown name throws.
    Drawing find(const std::string& name, const Neighbourhood& around);
    // A name written in an <image> of `parent`, where "#id" is a symbol of the same sheet.
    Drawing findEmbedded(const std::string& name, const Drawing& parent);

    bool hasWord(const std::string& theme, const std::string& key) {
        return picturesOf(content / "themes" / theme).contains(key);
    }

    // Every folder that was looked into, so that a change there can be noticed.
    [[nodiscard]] const std::set<Path>& foldersRead() const { return folders; }

private:
    struct Entry {
        std::string picture;
        Place place;
    };

    Drawing findFile(const std::string& name, const Neighbourhood& around, Variables values);
    Drawing findWord(const std::string& name, const Neighbourhood& around);
    const std::map<std::string, Entry>& picturesOf(const Path& themeFolder);
    const SvgFile* open(const Path& file);

    Path content;
    const StockPictures& stock;
    std::map<Path, std::unique_ptr<SvgFile>> files;
    std::map<Path, std::map<std::string, Entry>> lists;
    std::map<std::string, Drawing> drawings;
    std::set<Path> folders;
    int wordDepth = 0;
};

}  // namespace kz::pack
