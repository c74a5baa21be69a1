#pragma once

#include "pack/build/LibraryPlan.h"

namespace kz::pack {

// Where one edition's compiled files go. The application folder serves all three build modes: a debug build finds
// every theme in it, and the others only those that ship with the app.
class Layout {
public:
    static constexpr std::array<const char*, 2> compilationModes{"AOT", "Interpreter"};

    Layout(const Path& output, Language language);

    [[nodiscard]] Path application() const { return root / "app"; }
    [[nodiscard]] Path store() const { return root / "store"; }
    [[nodiscard]] Path editionFolder() const { return application() / editionId(language); }
    [[nodiscard]] Path localAssets() const { return editionFolder() / "localAssets"; }
    [[nodiscard]] Path stamp(const std::string& name) const { return root / ".stamps" / name; }

    [[nodiscard]] Path library(const LibraryPlan& plan) const;
    [[nodiscard]] Path storeLibraries(const std::string& compilationMode) const;
    [[nodiscard]] Path storeVideos() const;
    // Where a debug build looks for the instruction videos, and where the others look for those that ship.
    [[nodiscard]] Path debugVideos() const { return editionFolder() / "remoteassets/videos"; }
    [[nodiscard]] Path includedVideos() const { return localAssets() / "includedAssets/videos"; }

    static bool shipsWithApp(std::string_view theme);

private:
    Path root;
    Language language;
};

}  // namespace kz::pack
