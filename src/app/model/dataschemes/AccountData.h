#pragma once

#include <optional>

#include "app/model/dataschemes/ActivitySummary.h"
#include "app/model/dataschemes/ThemeSummary.h"
#include "app/model/kivospace/MyKivoData.h"
#include "app/model/kivospace/MyKivoSessionSummary.h"

namespace kz {

// A child's profile. An activity is named by its theme, its type ("comp" or "exp") and its level, 1 to 3.
class AccountData : public Object {
public:
    // Three stars in three levels of two types.
    static constexpr int starsPerTheme = 18;

    // The profile's index in UserData::accountList.
    std::string id;
    std::string username;
    // "001" to "010"; it also names the pet.
    std::string avatar;
    int creationDate = 0;
    // Times opened.
    int useCounter = 0;
    MyKivoData myKivoData;
    // By activity key, "colors-comp-2".
    std::map<std::string, Ref<ActivitySummary>> activitySummaries;
    std::vector<MyKivoSessionSummary> myKivoSessionSummaries;
    std::map<std::string, ThemeSummary> themeSummaries;
    // The keys of the activities ever finished.
    std::vector<std::string> activitiesPlayed;
    // In seconds.
    int totalPlaytime = 0;
    bool deleted = false;
    // None in a profile that is older than the tutorials, which is spared them.
    std::optional<std::vector<std::string>> tutorialCompletionList;
    int totalChiliCounter = 0;
    std::map<std::string, std::vector<int>> quizSummaries;
    // An index into Constants::SOAPBOX_SCORE_DIFFICULTY_THRESHOLDS.
    int soapBoxDifficulty = 1;

    // Not stored: the summary of the game in progress, or of the last one.
    Ref<ActivitySummary> currentActivitySummary;
    [[nodiscard]] const ThemeSummary* currentThemeSummary() const { return openTheme; }

    void create(std::string name, std::string avatarCode);
    // Between these two, the time that the app is active counts as play time.
    void startUsing();
    void stopUsing();
    // Adds the time played since it was last counted.
    void countPlaytime();

    void initThemeSummary(const std::string& theme);
    void initActivitySummary(const std::string& theme, const std::string& type, int level);
    // Ends the game: stars, chilis, history and the pet's reward. Saves.
    void updateActivitySummary(const std::string& theme, const std::string& type, int level);
    void updateQuizSummary(const std::string& theme, int result) { quizSummaries[theme].push_back(result); }
    // Saves.
    void updateCurrentMyKivoSessionSummary(int price = 0, bool isPotion = false, bool isRepetition = false);

    [[nodiscard]] bool isHighScore(int score, const std::string& theme, const std::string& type, int level) const;
    [[nodiscard]] int getActivityStarScore(const std::string& theme, const std::string& type, int level) const;
    // Without a theme, of the one selected in AccountManager.
    [[nodiscard]] int getThemeStarScore(const std::string& theme = {}) const;
    [[nodiscard]] int getThemeStarScorePercent(const std::string& theme = {}) const;
    [[nodiscard]] int getTotalStarScore() const;
    [[nodiscard]] int getTotalChiliScore() const { return totalChiliCounter; }
    [[nodiscard]] bool isWordValidated(const std::string& theme, const std::string& word) const;
    [[nodiscard]] int getTotalValidatedWords() const;

    // Saves.
    void updateTutorialCompletionStep(const std::string& step);
    [[nodiscard]] bool hasCompletedTutorialStep(const std::string& step) const;

private:
    [[nodiscard]] const ActivitySummary* playedSummary(const std::string& key) const;
    void finishPetSession();

    const ThemeSummary* openTheme = nullptr;
    // None while the profile is closed or the app is in the background.
    std::optional<Seconds> playingSince;
};

}  // namespace kz
