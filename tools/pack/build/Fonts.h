#pragma once

#include "pack/build/Disk.h"

namespace kz::pack {

// One of the app's fonts: its name in the fonts folder, and where it is installed on the building machine.
struct FontFile {
    std::string name;
    Path source;
};

// The rounded font, then the reading font, each regular and then bold.
inline std::vector<FontFile> appFonts(const Path& nodeModules) {
    const Path fredoka = nodeModules / "@fontsource/fredoka/files";
    const Path andika = "/usr/share/fonts/truetype/andika";
    return {{"fredoka-500.woff", fredoka / "fredoka-latin-500-normal.woff"},
            {"fredoka-600.woff", fredoka / "fredoka-latin-600-normal.woff"},
            {"Andika-Regular.ttf", andika / "Andika-Regular.ttf"},
            {"Andika-Bold.ttf", andika / "Andika-Bold.ttf"}};
}

}  // namespace kz::pack
