#pragma once

#include <filesystem>

#include "catalogue/Catalogue.h"
#include "platform/PhraseList.h"

namespace kz::pack {

PhraseList phraseListOf(const Catalogue::Topic& theme);

// Writes into an edition's app folder the acoustic model and, for each of its themes, the phrase list, the dictionary
// and the language model. Throws std::runtime_error.
void buildSpeechModels(Language language, const std::filesystem::path& appFolder);

}  // namespace kz::pack
