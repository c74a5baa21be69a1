#pragma once

#include <string>
#include <vector>

#include "platform/Recognizer.h"
#include "platform/backends/sphinx/PhraseScore.h"

// Turns the scores of a theme's phrases, best first, into what the app is told.
namespace kz::Decision {

// The phrases that fit the sound and are as good as the best, or nearly.
std::vector<std::string> hypotheses(const std::vector<PhraseScore>& scores);

// How well `line` was said, with a score for each word of `text`, which is the caller's way of writing that line.
Verification verification(const std::vector<PhraseScore>& scores, const std::string& line, const std::string& text);

}  // namespace kz::Decision
