#pragma once

#include "catalogue/Language.h"
#include "pack/audio/SoundCompiler.h"
#include "pack/pictures/Lettering.h"
#include "pack/pictures/Rasterizer.h"
#include "pack/pictures/StockPictures.h"

namespace kz::pack {

// The sources and the tools that all libraries of a run share. Any thread may use them.
struct Workshop {
    Workshop(Path contentFolder, const Path& nodeModules, const Path& cacheFolder)
        : content(std::move(contentFolder)), fonts(appFonts(nodeModules)), cache(cacheFolder), stock(nodeModules) {}

    [[nodiscard]] Path themeFolder(const std::string& theme) const { return content / "themes" / theme; }

    Path content;
    std::vector<FontFile> fonts;
    Cache cache;
    StockPictures stock;
    Lettering lettering{fonts};
    Rasterizer rasterizer{cache};
    SoundCompiler sounds{content / "sounds", cache.folder()};
};

}  // namespace kz::pack
