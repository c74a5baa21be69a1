#include "app/model/dataschemes/ActivitySummary.h"

#include <algorithm>

#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"

namespace kz {

void ActivitySummary::init() {
    gameGoodAnswers = 0;
    gameErrors = 0;
    soapboxScoreHistory.clear();
}

void ActivitySummary::incrementWordValidScore(const std::string& word) {
    ++gameGoodAnswers;
    // An answer that is no word, such as a memory game's monster pair, counts for the game alone.
    if (word.empty()) return;
    WordScore& score = scorePerWords[word];
    // Level 1 is discovery: it shows nothing about what the child knows.
    // Stored counts may stand at the top of their range, where they stay.
    if (AccountManager::currentActivityLevel > 1) score.valid = toInt(score.valid + 1.0);
}

void ActivitySummary::incrementWordErrorScore(const std::string& word) {
    ++gameErrors;
    if (word.empty()) return;
    WordScore& score = scorePerWords[word];
    score.errors = toInt(score.errors + 1.0);
}

int ActivitySummary::stars() const {
    const std::string& theme = AccountManager::currentThemeSelected;
    const Constants::StarScale scale = AccountManager::currentActivityType == ActivityType::comprehension
                                           ? Constants::getStarScoreScaleComp(theme)
                                           : Constants::getStarScoreScaleExp(theme);
    return static_cast<int>(std::ranges::count_if(scale, [this](int needed) { return gameGoodAnswers >= needed; }));
}

void ActivitySummary::updateHighScores() {
    const int won = stars();
    highScore = std::max(highScore, gameGoodAnswers);
    highestStarScore = std::max(highestStarScore, won);
    chiliScore = won == 0 ? 0 : Constants::CHILI_SCORE_PER_STAR[won - 1] * AccountManager::currentActivityLevel;
}

}  // namespace kz
