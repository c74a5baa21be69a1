#pragma once

#include <map>
#include <string>
#include <vector>

#include "platform/Recognizer.h"
#include "platform/backends/sphinx/PhoneSet.h"

namespace kz {

// How the words of a theme sound, and which of them a speaker may leave out or swap.
class Lexicon {
public:
    static constexpr int noPhone = -1;
    // The phones that may stand at one place in a word, the likeliest first.
    using Choice = std::vector<int>;
    using Pronunciation = std::vector<Choice>;

    // Reads the dictionary and the language model. Throws std::runtime_error.
    Lexicon(const SpeechModel& model, const PhoneSet& phones);

    // The dictionary's words in a line of the phrase list: "l'oiseau" is "l'" and "oiseau".
    [[nodiscard]] std::vector<std::string> wordsOf(const std::string& line) const;
    // Throws std::runtime_error for an unknown word.
    [[nodiscard]] const std::vector<Pronunciation>& pronunciations(const std::string& word) const;
    [[nodiscard]] const std::vector<std::string>& articles() const { return optionalWords; }

private:
    void readDictionary(std::istream& input, const PhoneSet& phones);
    void readLanguageModel(std::istream& input);

    std::map<std::string, std::vector<Pronunciation>> entries;
    std::vector<std::string> optionalWords;
};

}  // namespace kz
