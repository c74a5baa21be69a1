/*
 * Lists the libraries an edition can have and finds the .clips files of each. The files come in
 * layers, the most widely shared first.
 */
#include "pack/build/LibraryPlan.h"

#include <algorithm>

#include "catalogue/Catalogue.h"

namespace kz::pack {

std::vector<std::vector<Path>> LibraryPlan::sources(const Workshop& workshop) const {
    // One empty layer, not an empty list: a kivobook has no clips files.
    if (type == "kivobook") return {{}};
    const auto common = filesBelow(workshop.content / "common", ".clips");
    if (theme.empty()) return {common, filesBelow(workshop.content / type, ".clips")};

    // comp.clips and comp-cards.clips belong to one game; any other file of the theme serves both.
    std::vector<Path> shared;
    std::vector<Path> own;
    for (const Path& file : filesBelow(workshop.themeFolder(theme), ".clips")) {
        const std::string stem = file.stem();
        // "comp-cards" gives "comp"; without a dash, find() returns npos and the whole stem is
        // kept. For a comp library, exp.clips then matches neither test and is left out.
        const std::string game = stem.substr(0, stem.find('-'));
        if (game == type) own.push_back(file);
        if (std::ranges::count(gameTypes, game) == 0) shared.push_back(file);
    }
    return {common, shared, own};
}

std::vector<LibraryPlan> librariesOf(Language language) {
    std::vector<LibraryPlan> plans;
    // The exact number: 5 for the app and 3 for each theme, so 35 with 10 themes.
    plans.reserve(std::size(appLibraryTypes) + Catalogue::themes(language).size() * std::size(themeLibraryTypes));
    for (const char* type : appLibraryTypes) plans.push_back({language, type});
    for (const Catalogue::Topic& topic : Catalogue::themes(language)) {
        for (const char* type : themeLibraryTypes) plans.push_back({language, type, topic.key});
    }
    return plans;
}

}  // namespace kz::pack
