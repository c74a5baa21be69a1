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

    // What callers go by when the service gave no verdict, so that an outage does not fail the child.
    static constexpr double scoreAfterError = 80;

    double hypothesis_score = 0;
    std::vector<Word> word_breakdown;
};

}  // namespace kz
