#pragma once

#include "pack/build/Layout.h"

namespace kz::record {

// A clip of the library "films" that is made into a video.
struct Film {
    std::string clip;
    // Below the edition's folder: "app/..." or "store/...".
    pack::Path destination;
};

// The edition's lines of a films.txt.
std::vector<Film> listedFilms(const pack::Path& list, Language language);

// Plays the clip once, and gives the MP4 file. A frame event that is named after a sound of the library plays it.
Bytes recordFilm(const pack::Path& libraryFile, const std::string& clip);

}  // namespace kz::record
