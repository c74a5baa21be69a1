#pragma once

#include <string>
#include <vector>

#include "platform/Recognizer.h"
#include "platform/backends/speech/PhraseScore.h"

// Turns the scores of a theme's phrases, best first, into what the app is told.
namespace kz::Decision {

// How far from the sound a phrase may be, and how far behind the best phrase. Each scorer has a scale of its own.
struct Limits {
    // These are generous on purpose: a child who said it right and is not heard gives up, and the phrases of the theme
    // keep each other in check.
    float worstCostPerFrame = 27;
    // A sentence's other words must not make up for one that is missing.
    float worstCostPerFrameOfAWord = 45;
    // Noise brings all phrases closer together, so "nearly as good" is a share of the best one's lead over the field.
    float shareOfLead = 0.2f;
    float smallestLead = 200;
    float largestLead = 1500;
};

// The phrases that fit the sound and are as good as the best, or nearly.
std::vector<std::string> hypotheses(const std::vector<PhraseScore>& scores, const Limits& limits = {});

// How well `line` was said, with a score for each word of `text`, which is the caller's way of writing that line.
Verification verification(const std::vector<PhraseScore>& scores, const std::string& line, const std::string& text,
                          const Limits& limits = {});

}  // namespace kz::Decision
