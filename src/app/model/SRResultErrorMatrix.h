#pragma once

#include <map>
#include <string>
#include <vector>

namespace kz {

// The confusions that count as a right answer, and the log of the answers that were rejected.
class SRResultErrorMatrix {
public:
    // Per target, the rejected hypotheses joined by "-".
    using Log = std::map<std::string, std::string>;

    // Whether `hypothesis` holds a text that is accepted in place of `word`. Both are in upper case.
    static bool validateWithErrorMatrix(const std::string& word, const std::string& hypothesis);

    static void addToWrongRecognitionMatrix(const std::string& currentWord, const std::vector<std::string>& hypothesis);
    static void initWrongRecognitionMatrix();
    // Puts another log in its place, and returns it.
    static Log exchangeWrongRecognitionMatrix(Log other);
    // Posts the log under the label "<theme>-<level>" or "kivo", and keeps it.
    static void syncWrongRecognitionMatrix(const std::string& activity);

private:
    static inline Log wrongRecognitions;
};

}  // namespace kz
