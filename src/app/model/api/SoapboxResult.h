#pragma once

#include <string>
#include <vector>

namespace kz {

// The speech-verification service's verdict on one recording. Scores run from 0 to 100.
struct SoapboxResult {
    struct Word {
        std::string word;
        double quality_score = 0;
    };

    double hypothesis_score = 0;
    std::vector<Word> word_breakdown;
};

}  // namespace kz
