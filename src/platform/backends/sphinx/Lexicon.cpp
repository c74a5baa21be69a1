/*
 * Reads a dictionary and a language model into memory, then answers how a word sounds and which
 * words may be left out. The constructor fills both tables once, and the lookups only read them. A
 * line of the phrase list goes through wordsOf first, and each word it yields can then be looked
 * up with pronunciations.
 */
#include "platform/backends/sphinx/Lexicon.h"

#include <fstream>
#include <sstream>

#include "platform/PhraseList.h"

namespace kz {
namespace {

std::ifstream open(const std::filesystem::path& file) {
    std::ifstream input(file);
    // A stream that failed to open would otherwise read like an empty file.
    if (!input) throw std::runtime_error("Cannot read " + file.string());
    return input;
}

}  // namespace

Lexicon::Lexicon(const SpeechModel& model, const PhoneSet& phones) {
    auto dictionary = open(model.dictionary);
    readDictionary(dictionary, phones);
    auto languageModel = open(model.languageModel);
    readLanguageModel(languageModel);
}

// A line is a word and its phones: "gato G AA|AE T|D OW|AO", with "_" for a phone that may be dropped.
void Lexicon::readDictionary(std::istream& input, const PhoneSet& phones) {
    for (std::string line; std::getline(input, line);) {
        std::istringstream fields(line);
        std::string word;
        if (!(fields >> word)) continue;
        // A word on several lines gets one pronunciation per line, in the order of the file.
        Pronunciation& pronunciation = entries[word].emplace_back();
        for (std::string field; fields >> field;) {
            Choice& choice = pronunciation.emplace_back();
            std::istringstream names(field);
            for (std::string name; std::getline(names, name, '|');) {
                choice.push_back(name == "_" ? noPhone : phones.find(name));
            }
        }
    }
}

// The unigrams give the logarithm of the chance that a word of a phrase is really spoken.
void Lexicon::readLanguageModel(std::istream& input) {
    for (std::string line; std::getline(input, line);) {
        double logarithm = 0;
        std::string word;
        // A line that does not start with a number is skipped. A logarithm of 0 means a word that
        // is certain, so it is not optional.
        if (std::istringstream(line) >> logarithm >> word && logarithm < 0) optionalWords.push_back(word);
    }
}

std::vector<std::string> Lexicon::wordsOf(const std::string& line) const {
    std::vector<std::string> words;
    for (const auto& word : PhraseList::wordsOf(line)) {
        const std::size_t apostrophe = word.find('\'');
        // A word that the dictionary has with its apostrophe stays whole; otherwise the first
        // apostrophe ends the first part.
        if (entries.contains(word) || apostrophe == std::string::npos) {
            words.push_back(word);
        } else {
            words.push_back(word.substr(0, apostrophe + 1));
            words.push_back(word.substr(apostrophe + 1));
        }
    }
    return words;
}

const std::vector<Lexicon::Pronunciation>& Lexicon::pronunciations(const std::string& word) const {
    const auto entry = entries.find(word);
    if (entry == entries.end()) throw std::runtime_error("The dictionary has no word " + word);
    return entry->second;
}

}  // namespace kz
