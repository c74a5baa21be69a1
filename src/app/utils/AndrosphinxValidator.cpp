#include "app/utils/AndrosphinxValidator.h"

#include <algorithm>

#include "app/model/SRResultErrorMatrix.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/DataFormat.h"
#include "app/utils/Debugger.h"
#include "platform/PhraseList.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

constexpr double acceptedScore = 1;
constexpr double rejectedScore = 0.3;

std::vector<std::string> comparableWords(const std::string& text) {
    const bool keepEnye = Constants::KIVO_ZAM_SPANISH && AccountManager::themeOfWords() == "alphabet";
    return PhraseList::wordsOf(Text::upper(DataFormat::removeAccents(Text::replaceAll(text, "'", " "), keepEnye)));
}

bool says(const std::string& hypothesis, const std::vector<std::string>& target) {
    const auto words = comparableWords(hypothesis);
    auto awaited = target.begin();
    for (const auto& word : words) {
        if (awaited == target.end()) break;
        if (word == *awaited) {
            Debugger::log("AndrosphinxValidator.validateSRResult Found");
            ++awaited;
        } else if (SRResultErrorMatrix::validateWithErrorMatrix(*awaited, word)) {
            Debugger::log("AndrosphinxValidator.validateSRResult Found via error matrix");
            ++awaited;
        }
    }
    const bool isDebugResult = words == std::vector<std::string>{"GOOD"};
    return awaited == target.end() || isDebugResult;
}

bool accepts(const std::string& itemToFind, const std::vector<std::string>& results) {
    std::vector<std::string> kept;
    for (const auto& result : results) {
        if (!result.empty() && result != " " && std::ranges::count(kept, result) == 0) kept.push_back(result);
    }
    const auto target = comparableWords(itemToFind);
    if (std::ranges::any_of(kept, [&target](const auto& hypothesis) { return says(hypothesis, target); })) return true;

    if (std::ranges::count(results, "WRONG") == 0) {
        SRResultErrorMatrix::addToWrongRecognitionMatrix(Text::upper(itemToFind), kept);
    }
    Debugger::log("AndrosphinxValidator.validateSRResult Not Found");
    return false;
}

}  // namespace

void AndrosphinxValidator::validateSRResult(const std::string& itemToFind, const std::vector<std::string>& results,
                                            const Callback& callbackOK, const Callback& callbackNOK) {
    const Callback& outcome = accepts(itemToFind, results) ? callbackOK : callbackNOK;
    if (outcome) outcome();
}

double AndrosphinxValidator::SpeechRecognitionScore(const std::string& itemToFind,
                                                    const std::vector<std::string>& results, const Callback& callbackOK,
                                                    const Callback& callbackNOK) {
    const bool accepted = accepts(itemToFind, results);
    if (const Callback& outcome = accepted ? callbackOK : callbackNOK) outcome();
    const double score = accepted ? acceptedScore : rejectedScore;
    Debugger::log("AndrosphinxValidator.SpeechRecognitionScore: " + Text::fromNumber(score));
    return score;
}

}  // namespace kz
