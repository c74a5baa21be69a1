#pragma once

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kz {

// How well one phrase explains a sound. Costs are in tenths of a nat above those of free phones: lower is better.
struct PhraseScore {
    struct Word {
        std::string text;
        float cost = 0;
        int frames = 0;
    };

    std::string line;
    float cost = 0;
    // The length of the speech in the sound, in frames of 10 ms.
    int frames = 0;
    // Without the articles.
    std::vector<Word> words;
};

// Keeps the cheapest score of each line among those offered, as a phrase may be scored several ways.
class BestPerLine {
public:
    void offer(const PhraseScore& score) {
        const auto [kept, isFirst] = best.try_emplace(score.line, score);
        if (score.cost < kept->second.cost) kept->second = score;
    }

    // Cheapest first; lines of equal cost in the order of their text.
    [[nodiscard]] std::vector<PhraseScore> sorted() && {
        std::vector<PhraseScore> scores;
        scores.reserve(best.size());
        for (auto& entry : best) scores.push_back(std::move(entry.second));
        std::ranges::stable_sort(scores, {}, &PhraseScore::cost);
        return scores;
    }

private:
    std::map<std::string, PhraseScore> best;
};

}  // namespace kz
