#include "platform/backends/speech/Decision.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "platform/PhraseList.h"

namespace kz::Decision {
namespace {

constexpr int fewestFrames = 10;
constexpr int fewestFramesOfAWord = 25;

struct Mark {
    double doubt;
    double score;
};
// A doubt of 1 is the limit of what is accepted. Past it the score falls steeply, to where not even the bonus of the
// pet and the word book lifts it over the easiest pass mark.
constexpr Mark marks[] = {{0, 100}, {0.45, 91}, {1, 71}, {1.15, 51}, {1.3, 19}, {3, 0}};

double scoreFor(double doubt) {
    const auto* above = std::ranges::find_if(marks, [doubt](const Mark& mark) { return mark.doubt > doubt; });
    if (above == std::begin(marks)) return above->score;
    if (above == std::end(marks)) return 0;
    const Mark& below = above[-1];
    return std::lerp(below.score, above->score, (doubt - below.doubt) / (above->doubt - below.doubt));
}

double misfit(const PhraseScore::Word& word, float worst) {
    return word.cost / static_cast<float>(std::max(word.frames, fewestFramesOfAWord)) / worst;
}

double doubtOf(const PhraseScore& phrase, const std::vector<PhraseScore>& scores, const Limits& limits) {
    if (phrase.frames < fewestFrames) return std::numeric_limits<double>::infinity();
    const float best = scores.front().cost;
    const float lead = std::clamp(scores[scores.size() / 2].cost - best, limits.smallestLead, limits.largestLead);
    double doubt = std::max(phrase.cost / static_cast<float>(phrase.frames) / limits.worstCostPerFrame,
                            (phrase.cost - best) / (limits.shareOfLead * lead));
    for (const auto& word : phrase.words) doubt = std::max(doubt, misfit(word, limits.worstCostPerFrameOfAWord));
    return doubt;
}

}  // namespace

std::vector<std::string> hypotheses(const std::vector<PhraseScore>& scores, const Limits& limits) {
    std::vector<std::string> lines;
    for (const auto& phrase : scores) {
        if (doubtOf(phrase, scores, limits) <= 1) lines.push_back(phrase.line);
    }
    return lines;
}

Verification verification(const std::vector<PhraseScore>& scores, const std::string& line, const std::string& text,
                          const Limits& limits) {
    Verification result;
    for (const auto& word : PhraseList::wordsOf(text)) result.words.push_back({word});
    const auto phrase = std::ranges::find(scores, line, &PhraseScore::line);
    if (phrase == scores.end()) return result;

    const double doubt = doubtOf(*phrase, scores, limits);
    result.score = scoreFor(doubt);
    for (auto& word : result.words) {
        const auto heard = std::ranges::find(phrase->words, PhraseList::lettersOf(word.text),
                                             [](const auto& said) { return PhraseList::lettersOf(said.text); });
        // One word is too short to be judged alone, so it shares in the doubt about the whole phrase.
        word.score = heard == phrase->words.end()
                         ? result.score
                         : std::midpoint(result.score, scoreFor(misfit(*heard, limits.worstCostPerFrame)));
    }
    return result;
}

}  // namespace kz::Decision
