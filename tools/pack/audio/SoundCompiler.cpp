/*
 * Finds or makes MP3 files in a cache folder whose file names are hashes of what each sound is
 * made from. The sources are parsed once, in the constructor, and are read through a pointer to
 * const from then on, so parallel jobs can share them. Compiling has three steps: collect the
 * sounds without a cache file, make them in batches as jobs that write into the cache, then read
 * every requested file back from there. Each batch works in a Studio of its own.
 */
#include "pack/audio/SoundCompiler.h"

#include <iostream>
#include <set>
#include <thread>
#include <utility>

#include "pack/audio/Reading.h"
#include "pack/audio/Score.h"
#include "pack/audio/Voices.h"
#include "pack/build/Jobs.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

using Kind = SoundDescription::Kind;
// Sounds that are made together: one score, or several texts of one language.
using Batch = std::vector<SoundDescription>;

// Raise it whenever the same sources would give another sound.
constexpr int recipeVersion = 2;
// Enough to make up for the synthesiser's start, few enough to keep every core busy.
constexpr std::size_t textsPerBatch = 24;

// An effect or a score gets a batch of its own, while texts gather in one open batch per language,
// because a single synthesiser run speaks one language.
std::vector<Batch> inBatches(const std::set<SoundDescription>& sounds) {
    std::vector<Batch> batches;
    std::map<Language, Batch> texts;
    for (const SoundDescription& sound : sounds) {
        if (sound.kind != Kind::speech) {
            batches.push_back({sound});
            continue;
        }
        Batch& open = texts[sound.language];
        // A full batch leaves only when another text arrives, so what stays in the map is never
        // empty: 49 texts of one language give batches of 24, 24 and 1.
        if (open.size() == textsPerBatch) batches.push_back(std::exchange(open, {}));
        open.push_back(sound);
    }
    for (const auto& [language, batch] : texts) batches.push_back(batch);
    return batches;
}

}  // namespace

struct SoundCompiler::Sources {
    explicit Sources(const pack::Path& folder) : voices(folder / "voices") {
        for (const pack::Path& file : pack::filesBelow(folder, ".sounds")) {
            for (const pack::SourceLine& block : pack::parseSource(pack::readFile(file), file)) {
                pack::blaming(block.place.text(), [&] { add(block); });
            }
        }
    }

    void add(const pack::SourceLine& block) {
        const std::vector<std::string> words = pack::splitWords(block.text);
        const bool isMusic = words.front() == "music";
        // A `file` line needs at least three words, which fixedSounds relies on when it takes the
        // path and the description apart. A shorter one falls through to the error below.
        if (words.front() == "file" && words.size() > 2) {
            files.push_back(block);
        } else if (words.size() != 2 || (!isMusic && words.front() != "effect")) {
            throw std::runtime_error("expected `effect NAME`, `music NAME` or `file PATH SOUND`");
        } else if (!(isMusic ? music : effects).try_emplace(words[1], block, isMusic).second) {
            throw std::runtime_error("there already is a sound \"" + words[1] + "\"");
        }
    }

    [[nodiscard]] const audio::Score& scoreOf(const SoundDescription& sound) const {
        return sound.kind == Kind::music ? audio::lookUp(music, sound.source, "music")
                                         : audio::lookUp(effects, sound.source, "sound effect");
    }

    [[nodiscard]] std::vector<Bytes> make(const Batch& batch) const {
        audio::Studio studio;
        const SoundDescription& first = batch.front();
        // inBatches never groups anything but speech, so here the first sound is the whole batch.
        if (first.kind != Kind::speech) {
            return pack::blaming(first.source, [&] { return studio.encodeMp3({scoreOf(first).render(studio)}); });
        }
        std::vector<std::string> texts;
        // The texts keep the order of the batch, as compile matches results to descriptions by
        // index.
        for (const SoundDescription& sound : batch) texts.push_back(sound.source);
        return studio.encodeMp3(voices.speak(first.language, texts, studio));
    }

    audio::Voices voices;
    audio::Names<audio::Score> music;
    audio::Names<audio::Score> effects;
    std::vector<pack::SourceLine> files;
};

// Inside the initialisers `cache` is the parameter, which hides the member of the same name.
SoundCompiler::SoundCompiler(const std::filesystem::path& sources, const std::filesystem::path& cache)
    : sources(std::make_unique<Sources>(sources)), cache(cache / "sounds") {}

// Defined here because destroying the unique_ptr needs the complete type Sources, which the header
// only declares.
SoundCompiler::~SoundCompiler() = default;

std::string SoundCompiler::fingerprint(const SoundDescription& sound) const {
    const Bytes ingredients = sound.kind == Kind::speech ? sources->voices.ingredients(sound.language, sound.source)
                                                         : sources->scoreOf(sound).ingredients();
    // The kind goes in as its number, so reordering the enumerators changes the hashes. An
    // effect's input starts with "2 0", that of speech with "2 2".
    return pack::hashOf(std::to_string(recipeVersion) + " " + std::to_string(static_cast<int>(sound.kind)) +
                        ingredients);
}

std::vector<Bytes> SoundCompiler::compile(const std::vector<SoundDescription>& sounds) const {
    const auto cached = [this](const SoundDescription& sound) { return cache / (fingerprint(sound) + ".mp3"); };

    // The set drops duplicates, so a sound that is asked for twice is made once, and its order
    // makes the batches the same for the same input.
    std::set<SoundDescription> missing;
    for (const SoundDescription& sound : sounds) {
        if (!std::filesystem::exists(cached(sound))) missing.insert(sound);
    }
    pack::Jobs jobs(static_cast<int>(std::max(std::thread::hardware_concurrency(), 1U)), std::clog);
    for (const Batch& batch : inBatches(missing)) {
        // The batch is copied into the job because the loop variable is gone before run() is
        // called.
        jobs.add("sound: " + batch.front().source, [&, batch] {
            const std::vector<Bytes> made = sources->make(batch);
            for (std::size_t i = 0; i < batch.size(); ++i) pack::writeFile(cached(batch[i]), made[i]);
        });
    }
    jobs.run();
    // Batches that succeeded are in the cache by now, so a later call after a failure makes only
    // the rest.
    if (!jobs.faults().empty())
        throw std::runtime_error(Text::join({jobs.faults().begin(), jobs.faults().end()}, "\n"));

    std::vector<Bytes> files;
    files.reserve(sounds.size());
    for (const SoundDescription& sound : sounds) files.push_back(pack::readFile(cached(sound)));
    return files;
}

std::vector<NamedSound> SoundCompiler::fixedSounds(Language language) const {
    std::vector<NamedSound> sounds;
    for (const pack::SourceLine& line : sources->files) {
        const std::vector<std::string> words = pack::splitWords(line.text);
        pack::blaming(line.place.text(), [&] {
            // In `file PATH music orchard` the name is PATH and the description {"music",
            // "orchard"}. With `say`, the language picks which of the texts is used.
            sounds.push_back({words[1], describeSound({words.begin() + 2, words.end()}, language)});
        });
    }
    return sounds;
}

}  // namespace kz
