/*
 * Keeps one profile's progress: playtime, game results, pet sessions, stars and learnt words.
 * startUsing and stopUsing enclose the time in which playtime runs. A game needs
 * initActivitySummary first, because updateActivitySummary writes into the summary it sets. The
 * star and word queries read the stored summaries through playedSummary, which leaves out those
 * not listed as played.
 */
#include "app/model/dataschemes/AccountData.h"

#include "app/model/ActivityContent.h"
#include "app/model/DBManager.h"
#include "app/model/account/AccountManager.h"
#include "app/model/constants/ActivityType.h"
#include "app/model/constants/Constants.h"
#include "app/utils/Lists.h"
#include "runtime/core/Runtime.h"

namespace kz {
namespace {

constexpr std::array types{ActivityType::comprehension, ActivityType::expression};

// Theme "time", type "comp" and level 2 give "time-comp-2". Recording and queries must build the
// key alike, or results are not found again.
std::string activityKey(const std::string& theme, const std::string& type, int level) {
    return theme + '-' + type + '-' + std::to_string(level);
}

}  // namespace

void AccountData::create(std::string name, std::string avatarCode) {
    username = std::move(name);
    avatar = std::move(avatarCode);
    creationDate = DataFormat::currentTimestamp();
    tutorialCompletionList.emplace();
}

void AccountData::startUsing() {
    // Counts read from outside may stand at the top of their range, where they stay.
    useCounter = toInt(useCounter + 1.0);
    // The last use may have ended with the app rather than with the profile.
    finishPetSession();

    // Drops what an earlier start registered, so that starting twice does not leave two sets of
    // listeners.
    cancelAll();
    playingSince = now();
    // Coming back restarts the clock, so time spent in the background is not counted.
    Runtime::current().activated.add(this, [this] { playingSince = now(); });
    Runtime::current().deactivated.add(this, [this] {
        countPlaytime();
        playingSince.reset();
    });
}

void AccountData::stopUsing() {
    cancelAll();
    countPlaytime();
    playingSince.reset();
    finishPetSession();
}

// Adds the stretch since playingSince and moves that mark to now, so a second call does not count
// the same stretch again. While the app is inactive there is no mark and nothing is added.
void AccountData::countPlaytime() {
    if (!playingSince) return;
    const auto played = std::chrono::round<std::chrono::milliseconds>(now() - *playingSince);
    totalPlaytime = toInt(totalPlaytime + Seconds(played).count());
    playingSince = now();
}

// Once the last session is finished, the next purchase opens a new one.
void AccountData::finishPetSession() {
    if (myKivoSessionSummaries.empty()) return;
    myKivoSessionSummaries.back().isFinished = true;
    DBManager::getInstance().flushToLocalDB();
}

void AccountData::initThemeSummary(const std::string& theme) {
    // Creates the summary on the first visit. The pointer leads into themeSummaries, so it must
    // not outlive its entry there.
    openTheme = &themeSummaries[theme];
}

void AccountData::initActivitySummary(const std::string& theme, const std::string& type, int level) {
    // A new summary only joins the profile when its first game is finished.
    const auto known = activitySummaries.find(activityKey(theme, type, level));
    currentActivitySummary = known == activitySummaries.end() ? make<ActivitySummary>() : known->second;
    currentActivitySummary->init();
}

// Records the finished game. The gauges come last because their update saves, and whatever is
// changed after it would miss that save.
void AccountData::updateActivitySummary(const std::string& theme, const std::string& type, int level) {
    ActivitySummary& summary = *currentActivitySummary;
    const std::string key = activityKey(theme, type, level);
    if (!contains(activitiesPlayed, key)) activitiesPlayed.push_back(key);
    summary.updateHighScores();
    summary.scoreHistory.push_back({.score = summary.goodAnswers(),
                                    .wrongAnswers = summary.errors(),
                                    .date = DataFormat::currentTimestamp(),
                                    .chiliScore = summary.chiliScore});
    summary.useCounter = toInt(summary.useCounter + 1.0);
    activitySummaries[key] = summary;
    // Adding in floating point keeps the sum from overflowing an int before toInt brings it back.
    totalChiliCounter = toInt(totalChiliCounter + static_cast<double>(summary.chiliScore));
    // This also saves.
    myKivoData.updateGaugesAfterActivity(summary.chiliScore);
}

void AccountData::updateCurrentMyKivoSessionSummary(int price, bool isPotion, bool isRepetition) {
    if (myKivoSessionSummaries.empty() || myKivoSessionSummaries.back().isFinished)
        myKivoSessionSummaries.emplace_back();
    // Spending and purchases add up over the session, while the gauges, chili counter and xp are
    // overwritten with their latest values.
    MyKivoSessionSummary& session = myKivoSessionSummaries.back();
    session.chiliSpent = toInt(session.chiliSpent + static_cast<double>(price));
    if (isPotion) session.potionBought = toInt(session.potionBought + 1.0);
    if (isRepetition) session.kivoRepetition = toInt(session.kivoRepetition + 1.0);
    session.hunger = toInt(myKivoData.hunger);
    session.social = toInt(myKivoData.social);
    session.chiliCounter = myKivoData.chiliCounter;
    session.xp = myKivoData.xp;
    DBManager::getInstance().flushToLocalDB();
}

// Gives null unless the key has a summary and is also listed as played; callers treat null as no
// result.
const ActivitySummary* AccountData::playedSummary(const std::string& key) const {
    const auto found = activitySummaries.find(key);
    return found != activitySummaries.end() && contains(activitiesPlayed, key) ? found->second.get() : nullptr;
}

// The first game beats the record with any score, even 0; later an equal score is not enough.
bool AccountData::isHighScore(int score, const std::string& theme, const std::string& type, int level) const {
    const auto found = activitySummaries.find(activityKey(theme, type, level));
    return found == activitySummaries.end() || score > found->second->highScore;
}

int AccountData::getActivityStarScore(const std::string& theme, const std::string& type, int level) const {
    const ActivitySummary* summary = playedSummary(activityKey(theme, type, level));
    return summary ? summary->highestStarScore : 0;
}

int AccountData::getThemeStarScore(const std::string& theme) const {
    // An empty theme stands for the one currently selected.
    const std::string& chosen = theme.empty() ? AccountManager::currentThemeSelected : theme;
    int stars = 0;
    for (const char* type : types) {
        for (const int level : {1, 2, 3}) stars += getActivityStarScore(chosen, type, level);
    }
    return stars;
}

int AccountData::getThemeStarScorePercent(const std::string& theme) const {
    // Multiplying first keeps the division of whole numbers from giving 0 for a theme that is not
    // yet full.
    return getThemeStarScore(theme) * 100 / starsPerTheme;
}

int AccountData::getTotalStarScore() const {
    int stars = 0;
    for (const auto& theme : ActivityContent::getThemeList()) stars += getThemeStarScore(theme);
    return stars;
}

// Adds up the valid answers of both types at levels 2 and 3; level 1 does not count. One at "comp"
// level 2 and one at "exp" level 3 make 2, which reaches the threshold. The wide sum leaves room
// for four large counts.
bool AccountData::isWordValidated(const std::string& theme, const std::string& word) const {
    long long valid = 0;
    for (const char* type : types) {
        for (const int level : {2, 3}) {
            const ActivitySummary* summary = playedSummary(activityKey(theme, type, level));
            if (summary && summary->scorePerWords.contains(word)) valid += summary->scorePerWords.at(word).valid;
        }
    }
    return valid >= Constants::WORD_VALIDATION_THRESHOLD;
}

int AccountData::getTotalValidatedWords() const {
    int words = 0;
    for (const auto& theme : ActivityContent::getThemeList()) {
        for (const auto& word : ActivityContent::getThemeVocabularyList(theme)) {
            if (isWordValidated(theme, word)) ++words;
        }
    }
    return words;
}

void AccountData::updateTutorialCompletionStep(const std::string& step) {
    // A profile without a list gets none here, since a new list would turn "every step done" into
    // this one step.
    if (tutorialCompletionList) tutorialCompletionList->push_back(step);
    DBManager::getInstance().flushToLocalDB();
}

bool AccountData::hasCompletedTutorialStep(const std::string& step) const {
    // No list means that every step counts as done, while the empty list made by create means that
    // none does.
    return !tutorialCompletionList || contains(*tutorialCompletionList, step);
}

}  // namespace kz
