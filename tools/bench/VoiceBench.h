#pragma once

#include <string>
#include <vector>

#include "catalogue/Catalogue.h"
#include "platform/Utterance.h"
#include "platform/backends/speech/Decision.h"

namespace kz::VoiceBench {

// One way of scoring a sound against the words of a theme, and the limits that may be chosen for it.
class Scorer {
public:
    virtual ~Scorer() = default;
    [[nodiscard]] virtual std::vector<PhraseScore> score(const Utterance& sound, const std::string& theme) const = 0;

    std::string name;
    // What the app uses.
    Decision::Limits usual;
    std::vector<Decision::Limits> grid;
    // Its network was tuned on the recorded people of voices.txt, who are then no new voices to it.
    bool isTunedOnPeople = false;
};

// Limits from 0.4 to twice the usual ones.
std::vector<Decision::Limits> limitsAround(const Decision::Limits& usual);

// Adds the table of every voice left out, and its goals, for this scorer.
void measure(Language language, const Scorer& scorer);

}  // namespace kz::VoiceBench
