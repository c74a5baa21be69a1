#pragma once

#include <filesystem>
#include <set>

#include "catalogue/Catalogue.h"
#include "platform/PhraseList.h"

namespace kz::pack {

PhraseList phraseListOf(const Catalogue::Topic& theme);

// Writes into an edition's app folder the acoustic model and, for each of its themes, the phrase list, the dictionary
// and the language model, and returns the files it copied from beyond the content, which a new build must follow.
// Throws std::runtime_error.
std::set<std::filesystem::path> buildSpeechModels(Language language, const std::filesystem::path& appFolder);

// Whether the phoneme network that the language ships was tuned on the recorded people of the voice bench.
bool isTunedOnPeople(Language language);

}  // namespace kz::pack
