/*
 * Works out paths below the edition's folder from a library's type and theme, without touching the
 * disk.
 */
#include "pack/build/Layout.h"

#include <algorithm>

#include "catalogue/AppVersion.h"
#include "catalogue/IncludedThemes.h"
#include "runtime/library/LibraryFile.h"

namespace kz::pack {

Layout::Layout(const Path& output, Language language) : root(output / editionName(language)), language(language) {}

// The type is tested before the theme, so the theme matters only for games and kivobooks. If
// fruits ships with the app, its comp library is includedAssets/HD/fruits/fruits-comp below
// localAssets(), plus the extension; if not, it goes below remoteassets. Films stay outside the
// application folder.
Path Layout::library(const LibraryPlan& plan) const {
    Path file = plan.type == "menu"        ? application() / "interfaces/MenuAssets"
                : plan.type == "interface" ? application() / "interfaces/InterfacesHD"
                : plan.type == "splash"    ? application() / "interfaces/Splash"
                : plan.type == "films"     ? root / "studio/Films"
                : plan.type == "pet"       ? application() / "myKivoSpace/MyKivoSpaceHD"
                : shipsWithApp(plan.theme) ? localAssets() / "includedAssets/HD" / plan.theme / plan.name()
                                           : editionFolder() / "remoteassets/HD" / plan.theme / plan.name();
    // += joins the extension to the file name, where / would start a new path element.
    return file += LibraryFile::extension;
}

Path Layout::storeLibraries(const std::string& compilationMode) const {
    return store() / "swfs" / appVersion(language) / compilationMode;
}

Path Layout::storeVideos() const {
    return store() / (language == Language::spanish ? "videos-speechreco" : "videos");
}

bool Layout::shipsWithApp(std::string_view theme) {
    return std::ranges::count(includedThemes, theme) > 0;
}

}  // namespace kz::pack
