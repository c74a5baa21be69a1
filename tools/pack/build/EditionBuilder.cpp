/*
 * Remakes what is missing or out of date in one edition, in three rounds of parallel jobs. The
 * first compiles libraries without their sounds, the second makes the sounds they need in one job,
 * and the third joins the two and writes the files. Unfinished libraries and fixed sounds wait in
 * members between the rounds, and jobs.run() must return before the next round reads them. A stamp
 * is recorded after its output is written, so a failure on the way leaves the old stamp.
 */
#include "pack/build/EditionBuilder.h"

#include <algorithm>
#include <utility>

#include "pack/build/LibraryBuilder.h"
#include "pack/speech/SpeechModels.h"
#include "runtime/core/Text.h"
#include "runtime/library/LibraryFile.h"

namespace kz::pack {
namespace {

// This program, and all content but the folders that belong to single libraries.
std::set<Path> sharedSources(const Path& content) {
    // On Linux this link leads to the running program, so a rebuilt compiler changes the shared
    // state and outdates the stamps.
    std::set<Path> sources{std::filesystem::read_symlink("/proc/self/exe")};
    for (const auto& entry : std::filesystem::directory_iterator(content)) sources.insert(entry.path());
    // Left to the stamps of the libraries that read these folders; otherwise an edit in one would
    // outdate them all.
    for (const char* own : appLibraryTypes) sources.erase(content / own);
    sources.erase(content / "themes");
    return sources;
}

}  // namespace

// Members are set in the order of their declaration: `started` is taken before the sources are
// examined, so a file changed from then on counts as touched when a stamp is recorded.
EditionBuilder::EditionBuilder(const Workshop& workshop, Path output, Language language, Jobs& jobs)
    : workshop(workshop),
      output(std::move(output)),
      language(language),
      jobs(jobs),
      sharedState(Stamp::stateOf(sharedSources(workshop.content))),
      texts(workshop.content / "texts", std::string(editionName(language))) {}

void EditionBuilder::build(const std::set<std::string>& only) {
    const std::string title = std::string(editionName(language)) + ": ";
    for (const LibraryPlan& plan : librariesOf(language)) {
        if (!only.empty() && !only.contains(plan.name()) && !only.contains(plan.theme)) continue;
        const bool isGame = std::ranges::count(gameTypes, plan.type) > 0;
        // Without comp.clips in its theme's folder, fruits-comp counts as not made, and a library
        // left from an earlier build is deleted. A kivobook has no such test.
        if (isGame && !exists(workshop.themeFolder(plan.theme) / (plan.type + ".clips"))) {
            std::filesystem::remove(layout.library(plan));
        } else if (!exists(layout.library(plan)) || !stamp(plan.name()).isCurrent()) {
            // The list keeps its elements in place as it grows, so each job can hold a reference
            // to its own; a vector could move them.
            jobs.add(title + plan.name(),
                     [this, &library = libraries.emplace_back(Unfinished{plan})] { compile(library); });
        }
    }
    // Neither `only` nor a stamp holds this back.
    jobs.add("", [this] { writeFontsAndTexts(); });
    if (!exists(layout.application() / "dictionaries") || !stamp("speech").isCurrent()) {
        jobs.add(title + "speech models",
                 [this] { stamp("speech").record(buildSpeechModels(language, layout.application()), started); });
    }
    if (!exists(layout.localAssets() / "sounds") || !stamp("sounds").isCurrent()) {
        jobs.add("", [this] { fixedSounds = workshop.sounds.fixedSounds(language); });
    }
    jobs.run();

    bool hasSounds = false;
    // A job of the first round fills fixedSounds, so this test must follow run().
    if (libraries.empty() && fixedSounds.empty()) return;
    jobs.add(title + "sounds and voices", [&] {
        compileSounds();
        hasSounds = true;
    });
    jobs.run();
    // run() does not throw for a failed job, so this flag tells whether the sounds were made.
    if (!hasSounds) return;

    for (Unfinished& library : libraries) {
        // A library whose compilation failed has no data and is passed over.
        if (library.data) jobs.add("", [&] { write(library); });
    }
    if (!fixedSounds.empty()) jobs.add("", [this] { writeFixedSounds(); });
    jobs.run();
}

void EditionBuilder::writeFontsAndTexts() const {
    for (const FontFile& font : workshop.fonts) writeFile(output / "fonts" / font.name, readFile(font.source));
    for (const std::string_view code : InterfaceTexts::languages) {
        writeFile(layout.localAssets() / "lang" / ("lang_" + std::string(code) + ".xml"), texts.xml(code));
    }
    // Thrown after the files are written, with all faults in one message.
    if (!texts.faults().empty()) throw std::runtime_error(Text::join(texts.faults(), "\n"));
}

void EditionBuilder::compile(Unfinished& library) const {
    LibraryBuilder builder(workshop, texts, library.plan);
    for (const std::string& clip : builder.clipNames()) builder.addClip(clip);
    builder.addImages();
    library.sounds = builder.sounds();
    library.data = builder.finish();
    library.folders = builder.foldersRead();
}

// All in one batch, since the synthesisers are slow to start.
void EditionBuilder::compileSounds() {
    // A set, so a sound that two libraries describe alike is made once and shared.
    std::set<SoundDescription> distinct;
    for (const NamedSound& sound : fixedSounds) distinct.insert(sound.description);
    for (const Unfinished& library : libraries) {
        for (const NamedSound& sound : library.sounds) distinct.insert(sound.description);
    }
    const std::vector wanted(distinct.begin(), distinct.end());
    auto files = workshop.sounds.compile(wanted);
    // Files and descriptions are matched by position, so the order of `wanted` must be kept.
    for (std::size_t i = 0; i < wanted.size(); ++i)
        soundFiles[wanted[i]] = std::make_shared<Bytes>(std::move(files[i]));
}

void EditionBuilder::write(Unfinished& library) const {
    // Several of these jobs run at once, which works because they only read soundFiles.
    for (const NamedSound& sound : library.sounds) library.data->sounds[sound.name] = soundFiles.at(sound.description);
    writeFile(layout.library(library.plan), LibraryFile::write(*library.data));
    stamp(library.plan.name()).record(library.folders, started);
}

void EditionBuilder::writeFixedSounds() const {
    for (const NamedSound& sound : fixedSounds) {
        writeFile(layout.localAssets() / "sounds" / sound.name, *soundFiles.at(sound.description));
    }
    // No sources of its own: only the shared state can outdate these sounds.
    stamp("sounds").record({}, started);
}

}  // namespace kz::pack
