#pragma once

#include <map>
#include <string>
#include <vector>

#include "runtime/core/Object.h"

namespace kz {

// A profile's results in one activity, and the rules that turn a game's answers into stars and chilis.
class ActivitySummary : public Object {
public:
    struct WordScore {
        int valid = 0;
        int errors = 0;
    };
    struct Game {
        int score = 0;
        int wrongAnswers = 0;
        int date = 0;
        int chiliScore = 0;
    };

    // By vocabulary key, over all games.
    std::map<std::string, WordScore> scorePerWords;
    int highScore = 0;
    // Games finished.
    int useCounter = 0;
    int highestStarScore = 0;
    std::vector<Game> scoreHistory;
    // The verification scores of the game in progress, or of the last one.
    std::vector<int> soapboxScoreHistory;
    int totalScore = 0;
    // Of the last finished game.
    int chiliScore = 0;

    // Starts a game.
    void init();
    void incrementWordValidScore(const std::string& word);
    void incrementWordErrorScore(const std::string& word);
    void addSoapboxScore(int score) { soapboxScoreHistory.push_back(score); }
    // Scores the game by the theme, type and level selected in AccountManager.
    void updateHighScores();

    // Of the game in progress.
    [[nodiscard]] int goodAnswers() const { return gameGoodAnswers; }
    [[nodiscard]] int errors() const { return gameErrors; }
    [[nodiscard]] int stars() const;

private:
    int gameGoodAnswers = 0;
    int gameErrors = 0;
};

}  // namespace kz
