/*
 * Reads and writes a list of words and sentences, and finds the line that best matches a text. For
 * a lookup, the text and each line pass through the same steps: cut into words, reduced to bare
 * lower-case letters, stripped of articles. The line with the fewest words beyond the text's wins.
 */
#include "platform/PhraseList.h"

#include <algorithm>
#include <fstream>

namespace kz {
namespace {

constexpr std::string_view divider = "#";

// The words that count; the last one always does, since it may be the letter "a".
std::vector<std::string> tellingWords(std::string_view text) {
    std::vector<std::string> words = PhraseList::wordsOf(text);
    // An empty vector has no last word, and `words.end() - 1` below would step before its start.
    if (words.empty()) return words;
    std::ranges::transform(words, words.begin(), PhraseList::lettersOf);
    const auto isArticle = [](const std::string& word) { return word == "a" || word == "an" || word == "the"; };
    words.erase(std::remove_if(words.begin(), words.end() - 1, isArticle), words.end() - 1);
    return words;
}

std::string joined(const std::vector<std::string>& words) {
    std::string letters;
    for (const auto& word : words) letters += word;
    return letters;
}

// Empty when the line lacks a wanted word or has it out of order.
std::optional<int> extraWordsIn(const std::vector<std::string>& line, const std::vector<std::string>& wanted) {
    // Compared without word borders, so "ice cream" and "icecream" match with 0 extra.
    if (joined(line) == joined(wanted)) return 0;
    // For the line "big red dog" and the wanted "big dog", `found` goes 1, 1, 2, which leaves 3 -
    // 2 = 1 extra word.
    std::size_t found = 0;
    for (const auto& word : line) {
        if (found < wanted.size() && word == wanted[found]) ++found;
    }
    if (found < wanted.size()) return std::nullopt;
    return static_cast<int>(line.size() - found);
}

}  // namespace

PhraseList PhraseList::read(const std::filesystem::path& file) {
    std::ifstream input(file);
    if (!input) throw std::runtime_error("Cannot read the phrase list " + file.string());
    PhraseList list;
    auto* block = &list.words;
    for (std::string line; std::getline(input, line);) {
        if (line == divider) {
            block = &list.sentences;
        } else if (!line.empty()) {
            block->push_back(line);
        }
    }
    return list;
}

std::string PhraseList::text() const {
    std::string text;
    for (const auto& line : words) text += line + '\n';
    text += std::string(divider) + '\n';
    for (const auto& line : sentences) text += line + '\n';
    return text;
}

std::optional<PhraseList::Match> PhraseList::find(std::string_view text) const {
    const auto wanted = tellingWords(text);
    std::optional<Match> best;
    if (wanted.empty()) return best;
    for (const auto* block : {&words, &sentences}) {
        for (const auto& line : *block) {
            const auto extra = extraWordsIn(tellingWords(line), wanted);
            // Strictly fewer, so on a tie the earlier line stays, and a word goes before a
            // sentence.
            if (extra && (!best || *extra < best->extraWords)) best = Match{line, block == &sentences, *extra};
        }
    }
    return best;
}

std::vector<std::string> PhraseList::wordsOf(std::string_view line) {
    std::vector<std::string> words;
    while (!line.empty()) {
        // Without a separator the search gives npos, which is cut to the rest of the line. Two
        // separators in a row give length 0 and no word.
        const std::size_t length = std::min(line.find_first_of(" -"), line.size());
        if (length > 0) words.emplace_back(line.substr(0, length));
        line.remove_prefix(std::min(length + 1, line.size()));
    }
    return words;
}

std::string PhraseList::lettersOf(std::string_view word) {
    std::string letters;
    for (const char letter : word) {
        if (letter != '\'') letters += letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return letters;
}

}  // namespace kz
