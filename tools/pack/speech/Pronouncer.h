#pragma once

#include <map>
#include <set>
#include <string>

#include "catalogue/Language.h"

namespace kz::pack {

// Per text, the ways to say it, in the notation of the recogniser's dictionaries.
using Pronunciations = std::map<std::string, std::set<std::string>>;

// English comes from the acoustic model's own dictionary where that has the word, all else from espeak-ng. Throws
// std::runtime_error when espeak-ng is missing or takes a text for another language.
Pronunciations pronounce(Language language, const std::set<std::string>& texts);

// espeak-ng's own phonemes for each text, in the International Phonetic Alphabet: a blank between words and "_"
// between phonemes. `voice` is one of espeak-ng's, the language's own if empty. Throws std::runtime_error.
std::map<std::string, std::string> phonemesFor(Language language, const std::set<std::string>& texts,
                                               const std::string& voice = "");

}  // namespace kz::pack
