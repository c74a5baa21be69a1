#pragma once

#include <list>

#include "pack/build/Jobs.h"
#include "pack/build/Layout.h"
#include "pack/build/Stamp.h"
#include "pack/texts/InterfaceTexts.h"
#include "runtime/library/LibraryData.h"

namespace kz::pack {

// Brings one edition's application folder up to date: fonts, texts, libraries, sounds and dictionaries.
class EditionBuilder {
public:
    EditionBuilder(const Workshop& workshop, Path output, Language language, Jobs& jobs);

    // `only` names libraries ("interface", "fruits-comp") or themes; empty is all. Faults are left in the jobs.
    void build(const std::set<std::string>& only);

private:
    // A library that waits for its sounds.
    struct Unfinished {
        LibraryPlan plan;
        std::optional<LibraryData> data;
        std::vector<NamedSound> sounds;
        std::set<Path> folders;
    };

    void writeFontsAndTexts() const;
    void compile(Unfinished& library) const;
    void compileSounds();
    void write(Unfinished& library) const;
    void writeFixedSounds() const;
    [[nodiscard]] Stamp stamp(const std::string& name) const { return {layout.stamp(name), sharedState}; }

    const Workshop& workshop;
    Path output;
    Language language;
    Jobs& jobs;
    Layout layout{output, language};
    std::filesystem::file_time_type started = std::filesystem::file_time_type::clock::now();
    std::string sharedState;
    InterfaceTexts texts;
    std::list<Unfinished> libraries;
    std::vector<NamedSound> fixedSounds;
    std::map<SoundDescription, std::shared_ptr<const Bytes>> soundFiles;
};

}  // namespace kz::pack
