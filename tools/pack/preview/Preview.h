#pragma once

#include "pack/build/LibraryPlan.h"
#include "pack/preview/ContactSheet.h"

namespace kz::pack {

struct PreviewRequest {
    LibraryPlan library;
    // "CLIP" for each of its labels, "CLIP:LABEL" for that label as it plays, "CLIP:" for the clip as it plays, or
    // the name of a picture. "*" in a clip's name stands for any text. None is the whole library.
    std::vector<std::string> items;
    // How many snapshots show an animation.
    int snapshots = 8;
    ContactSheet::Options sheet;
};

// Compiles what is asked for straight from the sources, and paints it as the app would. Returns the PNG file, and
// writes the key of a blind sheet to `log`.
Bytes preview(const Workshop& workshop, const PreviewRequest& request, std::ostream& log);

}  // namespace kz::pack
