#pragma once

#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/backends/speech/PhraseScore.h"
#include "platform/backends/sphinx/Background.h"
#include "platform/backends/sphinx/PhoneGraph.h"

namespace kz {

// One phrase as a network of senones, and the search for the path through it that fits a sound best.
class PhraseModel {
public:
    PhraseModel(std::string phrase, const Lexicon& lexicon, const PhoneSet& phones);

    // None when the sound is too short or too far from the phrase for any path.
    [[nodiscard]] std::optional<PhraseScore> align(const SenoneCosts& costs, const Background& background) const;

private:
    enum class Kind { speech, pause, surroundings };
    struct Arc {
        int to = 0;
        float cost = 0;
    };
    struct State {
        Kind kind = Kind::speech;
        int senone = 0;
        int plainSenone = 0;
        int word = PhoneGraph::noWord;
        // Its arcs are `arcs[firstArc]` up to the next state's first one.
        int firstArc = 0;
    };

    void expand(const PhoneGraph& graph, const PhoneSet& phones);
    [[nodiscard]] std::span<const Arc> arcsOf(int state) const;
    static float costOf(const State& state, int frame, const SenoneCosts& costs, const Background& background);

    std::string line;
    std::vector<PhoneGraph::Word> words;
    // A path starts in the first state and ends in `finalState`.
    std::vector<State> states;
    // The arcs of all states, in one piece: a theme's phrases have hundreds of thousands.
    std::vector<Arc> arcs;
    int finalState = 0;
};

}  // namespace kz
