#pragma once

#include <set>

#include "pack/build/Layout.h"

namespace kz::pack {

// The last step of an edition: places its videos, and lays out the file store with its checksum lists and settings.
class Publisher {
public:
    struct Options {
        // Holds "<edition>/<theme>_<type>_<level>.mp4". What is below "<edition>/app" and "<edition>/store" there
        // goes to the same places in the application folder and in the store.
        Path videos;
        // For development: the store also holds unfinished themes, with an empty library for a game that is not
        // made yet, and a still picture stands in for a video that is not recorded yet.
        bool draft = false;
    };

    Publisher(const Workshop& workshop, const Path& output, Language language, Options options);

    void publish();

private:
    void placeVideos(const std::string& theme, bool inStore);
    void placeLibraries(const std::string& theme);
    void place(const Path& from, const Path& to);
    void write(const Path& file, BytesView bytes);
    [[nodiscard]] std::string listEntry(const Path& file) const;
    [[nodiscard]] Path stillVideo() const;
    [[nodiscard]] Path recordings() const { return options.videos / editionName(language); }

    const Workshop& workshop;
    Language language;
    Layout layout;
    Options options;
    std::string libraryEntries;
    std::string videoEntries;
    std::set<Path> placed;
};

}  // namespace kz::pack
