#pragma once

#include <map>
#include <string>
#include <vector>

namespace kz {

// The confusions that count as a right answer, and the log of the answers that were rejected.
class SRResultErrorMatrix {
public:
    // Whether `hypothesis` holds a text that is accepted in place of `word`. Both are in upper case.
    static bool validateWithErrorMatrix(const std::string& word, const std::string& hypothesis);

    static void addToWrongRecognitionMatrix(const std::string& currentWord, const std::vector<std::string>& hypothesis);
    static void initWrongRecognitionMatrix();
    // Posts the log under the label "<theme>-<level>" or "kivo", and keeps it.
    static void syncWrongRecognitionMatrix(const std::string& activity);

private:
    // Per target, the rejected hypotheses joined by "-".
    static inline std::map<std::string, std::string> wrongRecognitions;
};

}  // namespace kz
