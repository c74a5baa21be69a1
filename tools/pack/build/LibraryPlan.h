#pragma once

#include "pack/build/Workshop.h"

namespace kz::pack {

// One library of one edition.
struct LibraryPlan {
    Language language = Language::english;
    // One of `appLibraryTypes`, or "comp", "exp" or "kivobook" of a theme.
    std::string type;
    std::string theme;

    // "interface", "fruits-comp".
    [[nodiscard]] std::string name() const { return theme.empty() ? type : theme + "-" + type; }
    // The library's units per design unit, and the most pixels that one of its units covers on a screen.
    [[nodiscard]] double unit() const { return type == "menu" || type == "splash" ? 1 : 2; }
    [[nodiscard]] double density() const { return unit() == 1 ? 3 : 1.2; }
    // Its .clips files, in layers from the most widely shared to its own.
    [[nodiscard]] std::vector<std::vector<Path>> sources(const Workshop& workshop) const;
};

// "films" does not ship: videos are made from it.
inline constexpr std::array<const char*, 5> appLibraryTypes{"interface", "menu", "pet", "splash", "films"};
inline constexpr std::array<const char*, 2> gameTypes{"comp", "exp"};
inline constexpr std::array<const char*, 3> themeLibraryTypes{"comp", "exp", "kivobook"};

// Every library that an edition could have, whether or not its sources exist yet.
std::vector<LibraryPlan> librariesOf(Language language);

}  // namespace kz::pack
