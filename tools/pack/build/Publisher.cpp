/*
 * Fills the store and the video folders of an edition from its recordings and built libraries.
 * Placing a file also adds its line to the video or library entries where the store lists it, so
 * the lists are written after all themes are done. Each path is remembered as it is placed, and
 * whatever else lies in the store or the debug videos is deleted at the end. An error ends
 * publish() before that, so old files then stay.
 */
#include "pack/build/Publisher.h"

#include <QProcess>
#include <QTemporaryDir>

#include "catalogue/AppVersion.h"
#include "catalogue/Catalogue.h"
#include "pack/build/Stamp.h"
#include "runtime/library/LibraryFile.h"

namespace kz::pack {
namespace {

constexpr int levels = 3;
constexpr const char* xmlHeader = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";
// Split at each space to make the arguments, so no argument may contain a space and no two spaces
// may stand together.
constexpr const char* stillVideoRecipe =
    "-v error -f lavfi -i color=0x8fd8ff:size=1024x576:rate=10 -f lavfi -i anullsrc=r=44100:cl=mono -t 1 "
    "-pix_fmt yuv420p -bitexact -movflags +faststart";

}  // namespace

Publisher::Publisher(const Workshop& workshop, const Path& output, Language language, Options options)
    : workshop(workshop), language(language), layout(output, language), options(std::move(options)) {}

void Publisher::publish() {
    for (const Catalogue::Topic& topic : Catalogue::themes(language)) {
        const bool inStore = !Layout::shipsWithApp(topic.key) && (options.draft || Catalogue::isFinished(topic.key));
        // Called for every theme, since the debug folder also takes the videos of those that are
        // not in the store.
        placeVideos(topic.key, inStore);
        if (inStore) placeLibraries(topic.key);
    }
    for (const Path& folder : {layout.application(), layout.store()}) {
        const Path extras = recordings() / folder.filename();
        // Keeps sub-folders: a/b.mp4 below the recordings' "store" folder goes to a/b.mp4 in the
        // store.
        for (const Path& file : filesBelow(extras)) place(file, folder / file.lexically_relative(extras));
    }

    for (const std::string mode : Layout::compilationModes) {
        // Both lists have the same text and differ only in name and folder. The inner brackets
        // make a std::string first, as two plain character pointers cannot be added.
        write(layout.storeLibraries(mode) / ("filelist" + mode + ".xml"),
              xmlHeader + ("<files>\n  <HD>\n" + libraryEntries) + "  </HD>\n  <videos>\n" + videoEntries +
                  "  </videos>\n</files>\n");
    }
    for (const char* name : {"variables.xml", "variablesAndroid.xml"}) {
        write(layout.store() / name,
              xmlHeader + ("<variables>\n  <ipadApp latestVersion=\"" + std::string(appVersion(language))) +
                  "\" mandatoryUpdate=\"false\"/>\n</variables>\n");
    }
    // Must come last. A file put into these folders without place() or write() would be deleted
    // here.
    for (const Path& folder : {layout.store(), layout.debugVideos()}) {
        for (const Path& file : filesBelow(folder)) {
            if (!placed.contains(file)) std::filesystem::remove(file);
        }
    }
}

void Publisher::placeVideos(const std::string& theme, bool inStore) {
    for (const char* type : gameTypes) {
        for (int level = 1; level <= levels; ++level) {
            const std::string name = theme + "_" + type + "_" + std::to_string(level) + ".mp4";
            Path video = recordings() / name;
            // The order of these tests matters: a draft takes the still picture, an unfinished
            // theme goes without, and only a finished theme that lacks a video ends in an error.
            if (!exists(video) && options.draft) video = stillVideo();
            if (!exists(video) && !Catalogue::isFinished(theme)) continue;
            if (!exists(video)) {
                throw std::runtime_error(video.string() + " is not recorded: kivozam-record themes " +
                                         std::string(editionName(language)) + " " + theme +
                                         " records it, and --draft publishes without it");
            }

            place(video, layout.debugVideos() / name);
            if (Layout::shipsWithApp(theme)) place(video, layout.includedVideos() / name);
            if (!inStore) continue;
            place(video, layout.storeVideos() / name);
            videoEntries += listEntry(layout.storeVideos() / name);
        }
    }
}

void Publisher::placeLibraries(const std::string& theme) {
    for (const char* type : themeLibraryTypes) {
        const Path library = layout.library({language, type, theme});
        if (!exists(library) && !options.draft) throw std::runtime_error(library.string() + " is not built");
        Path copy;
        for (const char* mode : Layout::compilationModes) {
            copy = layout.storeLibraries(mode) / "HD" / theme / library.filename();
            // A missing library gets this far only in a draft, where an empty one is written in
            // its place.
            exists(library) ? place(library, copy) : write(copy, LibraryFile::write({}));
        }
        // One entry serves both modes, as their copies hold the same bytes under the same name.
        libraryEntries += listEntry(copy);
    }
}

// `to` may be a hard link, so writing into it in place would change the source as well.
void Publisher::place(const Path& from, const Path& to) {
    linkFile(from, to);
    placed.insert(to);
}

void Publisher::write(const Path& file, BytesView bytes) {
    writeFile(file, bytes);
    placed.insert(file);
}

std::string Publisher::listEntry(const Path& file) const {
    // Reading the whole store takes seconds, so a checksum is kept for as long as its file stays untouched.
    const Path note = layout.stamp("checksums") / file.filename();
    // The state covers path, size and time, so a touched file gets a new checksum even if its
    // bytes are the same.
    const std::string state = Stamp::stateOf({file});
    std::string noted = exists(note) ? readFile(note) : "";
    // A note is two hashes in a row: the 40 digits of the state, then the 40 of the checksum,
    // which substr() cuts out below. A missing note reads as empty and is written anew.
    if (!noted.starts_with(state)) writeFile(note, noted = state + hashOf(readFile(file)));
    return "    <file url=\"" + file.filename().string() + "\" checksum=\"" + noted.substr(state.size()) + "\"/>\n";
}

// Made once per edition and then reused for as long as the file exists.
Path Publisher::stillVideo() const {
    Path file = layout.stamp("still.mp4");
    if (exists(file)) return file;
    writeFile(file, workshop.cache.remember("still-video", stillVideoRecipe, [] {
        const QTemporaryDir folder;
        const QString made = folder.filePath("still.mp4");
        if (!folder.isValid() || QProcess::execute("ffmpeg", QString(stillVideoRecipe).split(' ') << made) != 0) {
            throw std::runtime_error("ffmpeg could not make the still video");
        }
        // Read before returning, because the temporary folder is deleted with its object.
        return readFile(made.toStdString());
    }));
    return file;
}

}  // namespace kz::pack
