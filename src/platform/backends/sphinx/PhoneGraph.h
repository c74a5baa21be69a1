#pragma once

#include <string>
#include <vector>

#include "platform/backends/sphinx/Lexicon.h"

namespace kz {

// All the ways to say one phrase, as paths through phones: with any article or none, and with pauses between words.
struct PhoneGraph {
    static constexpr int noWord = -1;

    struct Node {
        int phone = 0;
        // Index into `words`; `noWord` for a pause.
        int word = noWord;
    };
    struct Link {
        int from = 0;
        int to = 0;
        float cost = 0;
    };
    struct Word {
        std::string text;
        bool isOptional = false;
    };

    // The first node is what comes before the phrase and the last node what comes after it.
    std::vector<Node> nodes;
    std::vector<Link> links;
    std::vector<Word> words;

    static PhoneGraph of(const std::string& line, const Lexicon& lexicon, int silence);
};

}  // namespace kz
