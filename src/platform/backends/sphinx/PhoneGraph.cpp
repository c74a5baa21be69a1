/*
 * Builds the graph of a phrase from left to right. The functions hand on a set of loose ends, and
 * each new node is linked from all the ends it is given. What may be skipped is built beside the
 * old ends, which stay in the set. Nodes are only appended, so every link leads to a node of
 * higher index, which PhraseModel::expand relies on.
 */
#include "platform/backends/sphinx/PhoneGraph.h"

#include <algorithm>

namespace kz {
namespace {

// In the unit of the senone costs.
constexpr float secondChoiceCost = 30;
constexpr float listedArticleCost = 10;
constexpr float otherArticleCost = 50;
constexpr float pauseCost = 30;

// The nodes that the next phone may follow, each with what it costs to go on from there.
struct LooseEnd {
    int node = 0;
    float cost = 0;
};
using LooseEnds = std::vector<LooseEnd>;

LooseEnds dearer(LooseEnds ends, float cost) {
    for (auto& end : ends) end.cost += cost;
    return ends;
}

void append(LooseEnds& into, const LooseEnds& more) {
    into.insert(into.end(), more.begin(), more.end());
}

LooseEnd addNode(PhoneGraph& graph, const LooseEnds& after, PhoneGraph::Node node) {
    const int index = static_cast<int>(graph.nodes.size());
    graph.nodes.push_back(node);
    for (const auto& end : after) graph.links.push_back({end.node, index, end.cost});
    return {index};
}

// Every pronunciation starts again from `after`, so they run side by side and their ends are
// gathered.
LooseEnds addWord(PhoneGraph& graph, const LooseEnds& after, const PhoneGraph::Word& word, const Lexicon& lexicon) {
    const int index = static_cast<int>(graph.words.size());
    graph.words.push_back(word);
    LooseEnds wordEnds;
    for (const auto& pronunciation : lexicon.pronunciations(word.text)) {
        LooseEnds ends = after;
        for (const auto& choice : pronunciation) {
            LooseEnds next;
            for (const int phone : choice) {
                const LooseEnds from = dearer(ends, phone == choice.front() ? 0 : secondChoiceCost);
                // A dropped phone makes no node and hands the earlier ends on: "D|_" leaves the
                // new D node at no cost and the old ends 30 dearer.
                append(next, phone == Lexicon::noPhone ? from : LooseEnds{addNode(graph, from, {phone, index})});
            }
            ends = std::move(next);
        }
        append(wordEnds, ends);
    }
    return wordEnds;
}

LooseEnds withPause(PhoneGraph& graph, LooseEnds ends, int silence) {
    // The pause is linked from the ends as they were and then joins them, so it may be skipped.
    ends.push_back(addNode(graph, dearer(ends, pauseCost), {silence}));
    return ends;
}

LooseEnds addAnyArticle(PhoneGraph& graph, LooseEnds after, const std::string& listed, const Lexicon& lexicon,
                        int silence) {
    LooseEnds spoken;
    for (const auto& article : lexicon.articles()) {
        const float cost = article == listed ? listedArticleCost : otherArticleCost;
        append(spoken, addWord(graph, dearer(after, cost), {article, true}, lexicon));
    }
    // `after` keeps its own ends at no extra cost, which is the way without an article.
    append(after, withPause(graph, spoken, silence));
    return after;
}

}  // namespace

PhoneGraph PhoneGraph::of(const std::string& line, const Lexicon& lexicon, int silence) {
    const auto words = lexicon.wordsOf(line);
    PhoneGraph graph;
    LooseEnds ends{addNode(graph, {}, {silence})};
    for (std::size_t place = 0; place < words.size(); ++place) {
        const std::string& word = words[place];
        const bool isLast = place + 1 == words.size();
        // The last word never counts as an article, so it must always be said.
        const bool isArticle = !isLast && std::ranges::count(lexicon.articles(), word) > 0;
        // A phrase that is listed without an article may still be said with one.
        if (isArticle || (place == 0 && !lexicon.articles().empty())) {
            ends = addAnyArticle(graph, ends, word, lexicon, silence);
        }
        if (isArticle) continue;
        ends = addWord(graph, ends, {word}, lexicon);
        if (!isLast) ends = withPause(graph, ends, silence);
    }
    addNode(graph, ends, {silence});
    return graph;
}

}  // namespace kz
