/*
 * Turns a phrase's phone graph into a network of states and finds the cheapest path through it for
 * a sound. The constructor builds the network once; align only reads it and keeps its working data
 * in locals, which lets PhraseScorer run it on several threads. Costs are relative to the best
 * sequence of any phones, so a total near zero means that the phrase fits about as well as free
 * phones do. The search goes forward frame by frame, and a walk back along the best path shares
 * out its cost among the words.
 */
#include "platform/backends/sphinx/PhraseModel.h"

#include <algorithm>
#include <limits>

namespace kz {
namespace {

// What a frame of other speech costs before or after the phrase: an "um" is forgiven, half of another word is not.
constexpr float otherSpeechCost = 60;
constexpr float quietCost = 4;
constexpr float nextStateCost = 7;
// The first two states of a phone last two frames at least, so that a long word cannot be squeezed into a short one.
constexpr int stateChain[] = {0, 0, 1, 1, 2};
// A state whose total is further than this above the best of its frame is not followed.
constexpr float beam = 1200;
constexpr float unreachable = std::numeric_limits<float>::infinity();

}  // namespace

PhraseModel::PhraseModel(std::string phrase, const Lexicon& lexicon, const PhoneSet& phones) : line(std::move(phrase)) {
    // `phrase` has been moved from by now, so `line` is used.
    const PhoneGraph graph = PhoneGraph::of(line, lexicon, phones.silence());
    words = graph.words;
    expand(graph, phones);
}

// A phone sounds different between different neighbours, so it gets its states once per pair of a link in and a link
// out. A pause is one state whatever its neighbours.
void PhraseModel::expand(const PhoneGraph& graph, const PhoneSet& phones) {
    const int nodeCount = static_cast<int>(graph.nodes.size());
    std::vector<std::vector<int>> linksIn(nodeCount);
    std::vector<std::vector<int>> linksOut(nodeCount);
    for (int link = 0; link < std::ssize(graph.links); ++link) {
        linksIn[graph.links[link].to].push_back(link);
        linksOut[graph.links[link].from].push_back(link);
    }

    // The arcs of each state while they are found. Each state has one to itself.
    std::vector<std::vector<Arc>> arcsFrom;
    const auto addState = [&](State state) {
        const int index = static_cast<int>(states.size());
        states.push_back(state);
        // The arc to itself costs nothing, so a state can last any number of frames.
        arcsFrom.push_back({{index}});
        return index;
    };
    // Per link, the states that lead into it.
    std::vector<std::vector<int>> feeding(graph.links.size());
    // The states that lead into the link must be known by now. They are, because links lead to
    // later nodes and the nodes are taken in order.
    const auto enter = [&](int link, int state) {
        for (const int from : feeding[link]) arcsFrom[from].push_back({state, graph.links[link].cost});
    };

    for (int index = 0; index < nodeCount; ++index) {
        const PhoneGraph::Node& node = graph.nodes[index];
        if (node.word == PhoneGraph::noWord) {
            const bool isOutside = index == 0 || index == nodeCount - 1;
            // Each silent node overwrites this, so the last node of the graph leaves its state as
            // the final one.
            finalState = addState({isOutside ? Kind::surroundings : Kind::pause});
            for (const int in : linksIn[index]) enter(in, finalState);
            for (const int out : linksOut[index]) feeding[out].push_back(finalState);
            continue;
        }
        for (const int out : linksOut[index]) {
            const PhoneGraph::Node& right = graph.nodes[graph.links[out].to];
            // Neighbours on the left that give the same three senones share one chain of states
            // for this link out.
            std::map<PhoneSet::Senones, int> firstStates;
            for (const int in : linksIn[index]) {
                const PhoneGraph::Node& left = graph.nodes[graph.links[in].from];
                const auto& senones = phones.senones(left.phone, node.phone, right.phone, left.word != node.word,
                                                     right.word != node.word);
                const auto [first, isNew] = firstStates.try_emplace(senones, static_cast<int>(states.size()));
                if (isNew) {
                    for (const int place : stateChain) {
                        const int senone = senones[place];
                        const int state = addState({Kind::speech, senone, phones.plainSenone(senone), node.word});
                        if (state > first->second) arcsFrom[state - 1].push_back({state, nextStateCost});
                    }
                    feeding[out].push_back(static_cast<int>(states.size()) - 1);
                }
                enter(in, first->second);
            }
        }
    }

    std::size_t total = 0;
    for (const auto& from : arcsFrom) total += from.size();
    arcs.reserve(total);
    states.shrink_to_fit();
    // The arcs are laid down in the order of the states, since arcsOf takes the next state's first
    // arc as the end.
    for (std::size_t state = 0; state < states.size(); ++state) {
        states[state].firstArc = static_cast<int>(arcs.size());
        arcs.insert(arcs.end(), arcsFrom[state].begin(), arcsFrom[state].end());
    }
}

std::span<const PhraseModel::Arc> PhraseModel::arcsOf(int state) const {
    const int end = state + 1 < std::ssize(states) ? states[state + 1].firstArc : static_cast<int>(arcs.size());
    return std::span(arcs).subspan(states[state].firstArc, end - states[state].firstArc);
}

float PhraseModel::costOf(const State& state, int frame, const SenoneCosts& costs, const Background& background) {
    if (state.kind == Kind::speech) {
        return background.lenientCost(costs, frame, state.senone, state.plainSenone) - background.anyPhones[frame];
    }
    const float quiet = background.quiet[frame] - background.anyPhones[frame] + quietCost;
    // Sound outside the phrase need not be quiet, so its cost is capped: a quiet cost of 104 stays
    // 104 in a pause but becomes 60 outside.
    return state.kind == Kind::pause ? quiet : std::min(quiet, otherSpeechCost);
}

std::optional<PhraseScore> PhraseModel::align(const SenoneCosts& costs, const Background& background) const {
    // Every state reached in every frame, with the step that it was reached from.
    struct Step {
        int state;
        int previous;
        float total;
    };
    // The first step stands for the time before the sound, and its previous step of -1 ends the
    // walk back.
    std::vector<Step> steps{{0, -1, 0}};
    std::vector<int> stepOf(states.size(), -1);
    int frameStart = 0;
    float best = 0;
    for (int frame = 0; frame < costs.frames; ++frame) {
        const int nextStart = static_cast<int>(steps.size());
        for (int index = frameStart; index < nextStart; ++index) {
            // This is a copy, since push_back may move the steps.
            const Step step = steps[index];
            if (step.total > best + beam) continue;
            for (const Arc& arc : arcsOf(step.state)) {
                const Step next{arc.to, index, step.total + arc.cost};
                // An index below nextStart is -1 or left from an earlier frame, so the state is
                // new in this frame and stepOf needs no clearing.
                if (stepOf[arc.to] < nextStart) {
                    stepOf[arc.to] = static_cast<int>(steps.size());
                    steps.push_back(next);
                } else if (next.total < steps[stepOf[arc.to]].total) {
                    // No other step refers to this one yet, so it can be replaced in place.
                    steps[stepOf[arc.to]] = next;
                }
            }
        }
        frameStart = nextStart;
        best = unreachable;
        for (Step& step : std::span(steps).subspan(frameStart)) {
            step.total += costOf(states[step.state], frame, costs, background);
            best = std::min(best, step.total);
        }
    }
    // This also covers a sound with no frames, where the index is still -1.
    if (stepOf[finalState] < frameStart) return std::nullopt;

    std::vector<PhraseScore::Word> heard(words.size());
    for (const Step* step = &steps[stepOf[finalState]]; step->previous >= 0; step = &steps[step->previous]) {
        const int word = states[step->state].word;
        if (word == PhoneGraph::noWord) continue;
        // The difference between two totals holds the frame's cost and that of the arc taken into
        // it, such as a second choice of phone.
        heard[word].cost += step->total - steps[step->previous].total;
        ++heard[word].frames;
    }
    PhraseScore score{line, steps[stepOf[finalState]].total, background.speechFrames};
    for (std::size_t word = 0; word < words.size(); ++word) {
        // The cost of an article stays in the phrase's total but is given to no word.
        if (!words[word].isOptional) score.words.push_back({words[word].text, heard[word].cost, heard[word].frames});
    }
    return score;
}

}  // namespace kz
