#pragma once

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

}  // namespace kz
