#pragma once

#include <optional>
#include <string>

#include "app/model/api/SoapboxResult.h"

// What a speaking game asks the child to say, and what a verification of it is worth.
namespace kz::SpokenAnswer {

// The text for the validator, or in the English edition for the verification service. `target` is the edition's word,
// as in "conejillo_de_indias"; `sentenceModel` is the level-3 pattern with "{word}" in it, or empty.
std::string expectedText(const std::string& target, const std::string& sentenceModel);

// The score to hold against the child's pass mark. At level 3 the vocabulary word weighs as much as the sentence.
int score(const SoapboxResult& result, const std::string& key, int level);

}  // namespace kz::SpokenAnswer
