#pragma once

#include "pack/build/Layout.h"
#include "runtime/core/Numbers.h"

namespace kz::record {

// One level of one game, played by the automatic player for its instruction video.
struct Demonstration {
    Language language = Language::english;
    std::string theme;
    std::string type;
    int level = 1;

    [[nodiscard]] std::string fileName() const { return theme + "_" + type + "_" + std::to_string(level) + ".mp4"; }
    // Gives the MP4 file. It launches the app, so a process can do this only once.
    [[nodiscard]] Bytes record(const pack::Layout& content) const;
};

// Where to end a video whose good answers came at these times: soon after one, as near to the usual length as can be.
Seconds bestEnd(const std::vector<Seconds>& goodAnswers);

}  // namespace kz::record
