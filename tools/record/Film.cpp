/*
 * Turns clips of a compiled library into MP4 files. `listedFilms` picks one edition's lines from a
 * text list, and `recordFilm` plays a single clip on a headless machine while a camera gathers the
 * footage, which is then cut and encoded. The sound handlers have to be in place and the camera
 * rolling before the runtime is stepped, as the steps are what plays the clip.
 */
#include "record/Film.h"

#include <sstream>

#include "platform/headless/HeadlessPlatform.h"
#include "record/Camera.h"
#include "runtime/core/Text.h"
#include "runtime/display/MovieClip.h"
#include "runtime/display/Stage.h"
#include "runtime/library/Library.h"
#include "runtime/library/LibraryFile.h"
#include "runtime/sound/SoundLibrary.h"

namespace kz::record {
namespace {

// In pixels, and in the design units that films are drawn in.
constexpr Size filmSize{1280, 720};
constexpr double loopVolume = 0.5;

}  // namespace

std::vector<Film> listedFilms(const pack::Path& list, Language language) {
    std::vector<Film> films;
    for (const std::string& line : Text::split(pack::readFile(list), "\n")) {
        std::string clip;
        std::string destination;
        std::string edition;
        // Reading the first word fails on a blank line, which is skipped here like one that starts
        // with '#'.
        if (!(std::istringstream(line) >> clip) || clip.starts_with('#')) continue;
        std::istringstream(line) >> clip >> destination >> edition;
        const bool hasPlace = destination.starts_with("app/") || destination.starts_with("store/");
        // The edition has to survive the way to a language and back unchanged, so only its exact
        // name passes. This check comes before the filter below, so a bad line stops every edition
        // and not just its own.
        if (!hasPlace || (!edition.empty() && editionName(languageOf(edition)) != edition)) {
            throw std::runtime_error(list.string() + ": expected CLIP app/FILE|store/FILE [EDITION] in: " + line);
        }
        if (!edition.empty() && edition != editionName(language)) continue;
        // A line without an edition counts for all of them; "$edition" in its destination then
        // keeps their files apart.
        films.push_back({clip, Text::replaceAll(destination, "$edition", std::string(editionId(language)))});
    }
    return films;
}

Bytes recordFilm(const pack::Path& libraryFile, const std::string& clip) {
    HeadlessPlatform machine({.size = filmSize});
    const auto library =
        std::make_shared<Library>(LibraryFile::read(pack::readFile(libraryFile), libraryFile.filename().string()));
    Camera camera(filmSize);
    for (const auto& [name, file] : library->data().sounds) {
        soundLibrary().add(name, file);
        stage().onCapture(name).add(&camera, [&name = name] {
            name.ends_with("_loop") ? soundLibrary().play(name, true, loopVolume) : soundLibrary().play(name);
        });
    }
    const Ref<MovieClip> film = library->createClip(clip);
    film->setScale(1 / pack::LibraryPlan{.type = "films"}.unit());
    stage().addChild(film);

    // A clip of 100 frames is stepped 99 times, and one of a single frame not at all, which is why
    // the footage can be empty below.
    camera.roll();
    // The last frame is left out: a clip that loops would be back at its start by then.
    for (int frame = 1; frame < film->totalFrames(); ++frame) machine.runtime().step();
    // Errors during the steps are counted by the runtime, so they have to be asked for here,
    // before a faulty video is encoded.
    if (machine.runtime().errorCount() > 0) throw std::runtime_error(clip + " did not play without errors");
    if (camera.footage.pictures.empty()) throw std::runtime_error(clip + " has only one frame");
    // Ending at its own length drops no picture; it makes the sound exactly as long as the
    // pictures and fades it out.
    camera.footage.endAt(camera.footage.length());
    return camera.footage.encode();
}

}  // namespace kz::record
