#pragma once

#include <array>
#include <map>

#include "pack/build/Disk.h"
#include "pack/source/SourceError.h"

namespace kz::pack {

// The texts of content/texts, as one edition words them.
class InterfaceTexts {
public:
    static constexpr std::array<std::string_view, 6> languages{"de", "en", "es", "fr", "it", "pt"};

    // `edition` is "spanish", "french" or "english".
    InterfaceTexts(const Path& folder, const std::string& edition);

    // What is wrong in the sources, each with its file and line. The sound texts can be used all the same.
    [[nodiscard]] const std::vector<std::string>& faults() const { return found; }
    // With real line breaks. An unknown id or language throws.
    [[nodiscard]] std::string shown(const std::string& id, const std::string& language) const;
    // The file that the app reads.
    [[nodiscard]] Bytes xml(std::string_view language) const;

private:
    struct Entry {
        Place place;
        std::map<std::string, std::string, std::less<>> wordings;
    };

    void read(const Path& file);

    std::map<std::string, Entry> entries;
    std::vector<std::string> found;
};

}  // namespace kz::pack
