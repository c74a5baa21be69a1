#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace kz {

// What can be said in one theme: a line per word, a line "#", and a line per sentence.
struct PhraseList {
    // The line that says a text.
    struct Match {
        std::string line;
        bool isSentence = false;
        int extraWords = 0;
    };

    std::vector<std::string> words;
    std::vector<std::string> sentences;

    // Throws std::runtime_error when the file cannot be read.
    static PhraseList read(const std::filesystem::path& file);
    [[nodiscard]] std::string text() const;

    // The shortest line that holds the words of an English text in order. Case, apostrophes, blanks inside a word and
    // articles do not count, so "ITS A OWL" finds "it's an owl".
    [[nodiscard]] std::optional<Match> find(std::string_view text) const;

    // A line cut at blanks and hyphens.
    static std::vector<std::string> wordsOf(std::string_view line);
    // A word as `find` compares it.
    static std::string lettersOf(std::string_view word);
};

}  // namespace kz
