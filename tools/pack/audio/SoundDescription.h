#pragma once

#include <string>
#include <vector>

#include "catalogue/Language.h"

namespace kz {

// What a sound is made from (docs/sounds.md).
struct SoundDescription {
    enum class Kind { effect, music, speech };

    Kind kind = Kind::effect;
    // The name of the effect or of the score, or the text to speak.
    std::string source;
    // Only speech has one.
    Language language = Language::english;

    auto operator<=>(const SoundDescription&) const =
        default;  // NOLINT(modernize-use-nullptr): clang-tidy 14 misreads it
};

// A sound and its place: a class name in a library, or a file's path.
struct NamedSound {
    std::string name;
    SoundDescription description;
};

// Reads what follows the name in a `sound` line, with or without its quotes: {"cheer"}, {"music", "orchard"} or
// {"say", "es=hola", "fr=salut", "en=hello"}. Throws std::runtime_error on anything else.
SoundDescription describeSound(const std::vector<std::string>& arguments, Language language);

// The voices that a theme's library ("comp", "exp" or "kivobook") gets without asking, by class name.
std::vector<NamedSound> themeVoices(const std::string& theme, const std::string& library, Language language);

}  // namespace kz
