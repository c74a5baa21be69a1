#pragma once

#include <map>
#include <optional>

#include "catalogue/Language.h"
#include "pack/audio/Studio.h"

namespace kz::audio {

// Speaks texts: from a recording where there is one, else through a synthesiser.
class Voices {
public:
    // The recordings are in one sub-folder for each language code.
    explicit Voices(const pack::Path& folder);

    // All that the spoken text depends on.
    [[nodiscard]] Bytes ingredients(Language language, const std::string& text) const;
    // Trimmed and equally loud.
    [[nodiscard]] std::vector<Samples> speak(Language language, const std::vector<std::string>& texts,
                                             Studio& studio) const;

private:
    [[nodiscard]] std::optional<pack::Path> recordingOf(Language language, const std::string& text) const;

    std::map<std::pair<Language, std::string>, pack::Path> recordings;
};

}  // namespace kz::audio
