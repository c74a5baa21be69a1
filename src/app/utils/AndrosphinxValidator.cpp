/*
 * Judges recognition hypotheses against a target text. Both are reduced to upper-case words
 * without accents, then the target's words are looked for in order, exactly or through the error
 * matrix. An exact match is still refused when the hypothesis names another word of the theme. One
 * accepted hypothesis is enough, and both public methods share this decision.
 */
#include "app/utils/AndrosphinxValidator.h"

#include <algorithm>

#include "app/model/ActivityContent.h"
#include "app/model/SRResultErrorMatrix.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/Constants.h"
#include "app/utils/DataFormat.h"
#include "app/utils/Debugger.h"
#include "catalogue/Catalogue.h"
#include "platform/PhraseList.h"
#include "runtime/core/Text.h"

namespace kz {
namespace {

constexpr double acceptedScore = 1;
constexpr double rejectedScore = 0.3;

// Apostrophes become spaces, so "l'été" is compared as L and ETE. In the Spanish app's alphabet
// theme the ñ is kept, as N and Ñ are different answers there.
std::vector<std::string> comparableWords(const std::string& text) {
    const bool keepEnye = Constants::KIVO_ZAM_SPANISH && AccountManager::themeOfWords() == "alphabet";
    return PhraseList::wordsOf(Text::upper(DataFormat::removeAccents(Text::replaceAll(text, "'", " "), keepEnye)));
}

// The run must stand unbroken: TREINTA Y DOS holds Y DOS but not TREINTA DOS. An empty run is not
// held.
bool holds(const std::vector<std::string>& words, const std::vector<std::string>& run) {
    return !run.empty() && !std::ranges::search(words, run).empty();
}

// Extra words are let through for the articles and the sentence around a word, but among them a hypothesis may name
// another, longer word of the theme that holds the target: "treinta y dos" is not "treinta".
bool namesAnotherWord(const std::vector<std::string>& words, const std::vector<std::string>& target) {
    const Catalogue::Topic* topic = Catalogue::find(ActivityContent::taughtLanguage(), AccountManager::themeOfWords());
    // Without a topic there are no rival words to compare, so extra words do not count against the
    // hypothesis.
    if (!topic) return false;
    const auto inTarget = [&](const std::string& word) { return std::ranges::count(target, word) > 0; };
    return std::ranges::any_of(topic->words, [&](const Catalogue::Word& other) {
        const auto otherWords = comparableWords(Text::replaceAll(other.target, "_", " "));
        // A rival must be heard whole, not be part of the target, and share a word with it. For
        // the target "treinta y dos", the rival "treinta" is heard too, but the target holds it,
        // so it does not count.
        return holds(words, otherWords) && !holds(target, otherWords) && std::ranges::any_of(otherWords, inTarget);
    });
}

bool says(const std::string& hypothesis, const std::vector<std::string>& target) {
    const auto words = comparableWords(hypothesis);
    // A hypothesis of this single word passes for whatever target was asked.
    if (words == std::vector<std::string>{"GOOD"}) return true;
    // Walks the target alongside the hypothesis and moves on at each match; other words are
    // skipped. For the target ROUGE, LE ROUGE skips LE, matches ROUGE and reaches the end.
    auto awaited = target.begin();
    bool exactly = true;
    for (const auto& word : words) {
        if (awaited == target.end()) break;
        if (word == *awaited) {
            Debugger::log("AndrosphinxValidator.validateSRResult Found");
            ++awaited;
        } else if (SRResultErrorMatrix::validateWithErrorMatrix(*awaited, word)) {
            Debugger::log("AndrosphinxValidator.validateSRResult Found via error matrix");
            ++awaited;
            exactly = false;
        }
    }
    // A known confusion may well be another word of the theme: that is what it accepts.
    return awaited == target.end() && !(exactly && namesAnotherWord(words, target));
}

bool accepts(const std::string& itemToFind, const std::vector<std::string>& results) {
    std::vector<std::string> kept;
    for (const auto& result : results) {
        // Blank and repeated hypotheses are dropped, so each one is judged and recorded once.
        if (!result.empty() && result != " " && std::ranges::count(kept, result) == 0) kept.push_back(result);
    }
    const auto target = comparableWords(itemToFind);
    if (std::ranges::any_of(kept, [&target](const auto& hypothesis) { return says(hypothesis, target); })) return true;

    // Looks in the raw results: a list with this exact entry is rejected like others but not
    // recorded.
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
    // Calling an empty std::function would throw, so a callback that was not given is skipped.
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
