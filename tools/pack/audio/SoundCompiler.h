#pragma once

#include <filesystem>
#include <memory>

#include "pack/audio/SoundDescription.h"
#include "platform/Bytes.h"

namespace kz {

// Turns sound descriptions into MP3 files, and keeps each in a cache under the hash of all that it is made from.
// Every operation throws std::runtime_error with a message for the author, and may be called from several threads.
class SoundCompiler {
public:
    // `sources` is the folder content/sounds.
    SoundCompiler(const std::filesystem::path& sources, const std::filesystem::path& cache);
    ~SoundCompiler();

    // Cheap, and throws for an unknown effect or score. Changes whenever the compiled sound would.
    // NOLINTNEXTLINE(modernize-use-nodiscard): also called for its throw alone
    std::string fingerprint(const SoundDescription& sound) const;
    // One MP3 file for each description, in order. Works in parallel; a large batch is much quicker than many small.
    [[nodiscard]] std::vector<Bytes> compile(const std::vector<SoundDescription>& sounds) const;
    // The interface's and the pet's sounds, named by their paths below "<edition id>/localAssets/sounds/".
    [[nodiscard]] std::vector<NamedSound> fixedSounds(Language language) const;

private:
    struct Sources;

    std::unique_ptr<const Sources> sources;
    std::filesystem::path cache;
};

}  // namespace kz
